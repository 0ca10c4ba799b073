#include "ParticleAffectors/SparkfieldMatrixForceFieldCalculation.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <string>

namespace Sparkfield
{

namespace
{

using Request = Ogre::WorkQueue::Request;
using Response = Ogre::WorkQueue::Response;

Ogre::WorkQueue& workQueue()
{
    return *Ogre::Root::getSingleton().getWorkQueue();
}

} // namespace

struct MatrixForceFieldCalculationFactory::Grid
{
    /// Unlike a vector it has no constructor, so no memory is touched before the build gets there.
    using Cell = std::array<float, 3>;

    Grid(std::size_t cellsPerAxis, const Ogre::Vector3& worldSize)
        : size(cellsPerAxis), mapScale(Ogre::Vector3(float(size)) / worldSize)
    {
        if (std::pow(double(size), 3) * sizeof(Cell) < double(std::numeric_limits<std::ptrdiff_t>::max()))
            cells.reset(new (std::nothrow) Cell[size * size * size]);
        if (!cells)
            throw std::bad_alloc();
    }

    Cell& at(std::size_t x, std::size_t y, std::size_t z) const { return cells[(x * size + y) * size + z]; }

    std::size_t size;
    /// From the box to cell indices.
    Ogre::Vector3 mapScale;
    std::unique_ptr<Cell[]> cells;
};

// On the render thread

MatrixForceFieldCalculationFactory::MatrixForceFieldCalculationFactory()
    : mChannel(workQueue().getChannel("Sparkfield/MatrixForceFieldCalculationFactory"))
{
    workQueue().addRequestHandler(mChannel, this);
    workQueue().addResponseHandler(mChannel, this);
}

MatrixForceFieldCalculationFactory::~MatrixForceFieldCalculationFactory()
{
    if (!Ogre::Root::getSingletonPtr())
        return; // The queue and its workers ended with the root.

    // Aborting comes first, because removing the handler waits for the running build.
    for (const Ogre::WorkQueue::RequestID id : mOutstanding)
        workQueue().abortRequest(id);
    workQueue().removeRequestHandler(mChannel, this);
    workQueue().removeResponseHandler(mChannel, this);
}

void MatrixForceFieldCalculationFactory::generate(unsigned int forceFieldSize, unsigned short octaves, double frequency,
                                                  double amplitude, double persistence, const Ogre::Vector3& worldSize)
{
    mRequestedSize = forceFieldSize;
    mNoise = {octaves, frequency, amplitude, persistence};
    mWorldSize = worldSize;
    deleteMatrix();

    // A queue that has shut down, or takes no requests, answers with the id 0.
    const MatrixRequest build{mRequestedSize, mNoise, mWorldSize, this, ++mNewestBuild};
    if (const auto id = workQueue().addRequest(mChannel, WORKQUEUE_GENERATE_REQUEST, Ogre::Any(build)))
        mOutstanding.push_back(id);
}

bool MatrixForceFieldCalculationFactory::canHandleResponse(const Response* response, const Ogre::WorkQueue*)
{
    // The owner's address is no proof: the queue also delivers what a destroyed calculation at this address asked for.
    return std::ranges::find(mOutstanding, response->getRequest()->getID()) != mOutstanding.end();
}

void MatrixForceFieldCalculationFactory::handleResponse(const Response* response, const Ogre::WorkQueue*)
{
    const MatrixRequest* build = ownBuild(*response->getRequest());
    if (std::erase(mOutstanding, response->getRequest()->getID()) == 0 || !build || build->number != mNewestBuild)
        return;

    // The queue empties the data of an aborted response.
    if (const auto* result = Ogre::any_cast<MatrixResponse>(&response->getData()))
        mGrid = result->grid;
    if (!response->succeeded())
        Ogre::LogManager::getSingleton().logError("Sparkfield: A force field of size " + std::to_string(build->size) +
                                                  " does not fit into memory and yields no force.");
}

void MatrixForceFieldCalculationFactory::determineForce(const Ogre::Vector3& position, Ogre::Vector3& force, float)
{
    if (!mGrid || !mOutstanding.empty())
        return;

    // Indices are truncated towards zero, so the first cell reaches one cell beyond the box.
    const auto isInside = [size = float(mGrid->size)](float index) { return index > -1 && index < size; };
    const Ogre::Vector3 index = mGrid->mapScale * position;
    if (isInside(index.x) && isInside(index.y) && isInside(index.z))
        force = Ogre::Vector3(mGrid->at(int(index.x), int(index.y), int(index.z)).data());
}

// On a worker, which must neither log nor let an exception out

auto MatrixForceFieldCalculationFactory::ownBuild(const Request& request) const -> const MatrixRequest*
{
    const auto* build = Ogre::any_cast<MatrixRequest>(&request.getData());
    return build && build->owner == this ? build : nullptr;
}

bool MatrixForceFieldCalculationFactory::canHandleRequest(const Request* request, const Ogre::WorkQueue* queue)
{
    return ownBuild(*request) && RequestHandler::canHandleRequest(request, queue);
}

Response* MatrixForceFieldCalculationFactory::handleRequest(const Request* request, const Ogre::WorkQueue*)
{
    const MatrixRequest* build = ownBuild(*request);
    if (!build)
        return nullptr;

    try
    {
        return new Response(request, true, Ogre::Any(MatrixResponse{buildGrid(*build, *request)}));
    }
    catch (const std::bad_alloc&)
    {
        return new Response(request, false, Ogre::Any(MatrixResponse{}));
    }
}

auto MatrixForceFieldCalculationFactory::buildGrid(const MatrixRequest& build, const Request& request) const
    -> std::shared_ptr<const Grid>
{
    const auto grid = std::make_shared<Grid>(std::max(build.size, 1u), build.worldSize);
    const Noise3D noise(build.noise);
    const float step = 1 / float(grid->size);

    for (std::size_t x = 0; x < grid->size; ++x)
        for (std::size_t y = 0; y < grid->size; ++y)
            for (std::size_t z = 0; z < grid->size; ++z)
            {
                // A large grid takes minutes, and the render thread may be waiting for this worker.
                if (build.number != mNewestBuild || request.getAborted())
                    return nullptr;

                const Ogre::Vector3 slope = slopeAt(noise, Ogre::Vector3(float(x), float(y), float(z)) * step, step);
                grid->at(x, y, z) = {slope.x, slope.y, slope.z};
            }
    return grid;
}

} // namespace Sparkfield
