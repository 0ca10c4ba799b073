/*
 * Keeps the texture coordinates of a renderer and copies its settings to another. The coordinates
 * are a grid of rows and columns or a list of rectangles, and once either grid setter has run, the
 * grid decides their number, whatever the list holds.
 */
#include "SparkfieldRenderer.h"

#include <algorithm>

namespace Sparkfield
{

void ParticleRenderer::setTextureCoordsRows(std::uint8_t rows)
{
    mTextureCoordsRows = rows;
    textureCoordsRowsAndColumnsSet = true;
}

void ParticleRenderer::setTextureCoordsColumns(std::uint8_t columns)
{
    mTextureCoordsColumns = columns;
    textureCoordsRowsAndColumnsSet = true;
}

void ParticleRenderer::addTextureCoords(float left, float top, float width, float height)
{
    // The rectangle is stored by its edges: a left of 0.25 with a width of 0.5 gives a right edge
    // of 0.75.
    mTextureCoords.emplace_back(left, top, left + width, top + height);
    textureCoordsDefined = true;
}

std::size_t ParticleRenderer::getNumTextureCoords() const
{
    if (textureCoordsRowsAndColumnsSet)
        return std::size_t(mTextureCoordsRows) * mTextureCoordsColumns;
    // An empty list counts as one.
    return std::max<std::size_t>(mTextureCoords.size(), 1);
}

void ParticleRenderer::copyParentAttributesTo(ParticleRenderer* renderer)
{
    renderer->setRenderQueueGroup(mRenderQueueGroup);
    renderer->mSorted = mSorted;
    renderer->rendererScale = rendererScale;

    renderer->mTextureCoordsRows = mTextureCoordsRows;
    renderer->mTextureCoordsColumns = mTextureCoordsColumns;
    renderer->textureCoordsRowsAndColumnsSet = textureCoordsRowsAndColumnsSet;
    renderer->textureCoordsDefined = textureCoordsDefined;
    // Walking a copy keeps the loop valid when the target is this renderer, since `push_back` may
    // move the list. The rectangles are added to those that the target has.
    for (const Ogre::FloatRect& rectangle : std::vector(mTextureCoords))
        renderer->mTextureCoords.push_back(rectangle);

    // Only fields are written here; `_updateRenderQueue` settles whether the target's particles
    // turn soft.
    renderer->mUseSoftParticles = mUseSoftParticles;
    renderer->mSoftParticlesContrastPower = mSoftParticlesContrastPower;
    renderer->mSoftParticlesScale = mSoftParticlesScale;
    renderer->mSoftParticlesDelta = mSoftParticlesDelta;
}

} // namespace Sparkfield
