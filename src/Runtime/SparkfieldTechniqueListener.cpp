/*
 * Ties a listener to a technique: start() ends any former tie, then enters the listener and the
 * subscription with the technique, and end() takes both out again.
 */
#include "SparkfieldTechniqueListener.h"

#include "SparkfieldTechnique.h"

namespace Sparkfield
{

// The other's subscription is not copied; assignment only ends this one.
TechniqueSubscription& TechniqueSubscription::operator=(const TechniqueSubscription& other)
{
    if (this != &other)
        end();
    return *this;
}

void TechniqueSubscription::start(ParticleTechnique* technique, TechniqueListener* listener)
{
    if (technique == mTechnique && listener == mListener)
        return;

    end();
    if (!technique)
        return;

    technique->mSubscriptions.push_back(this);
    mTechnique = technique;
    mListener = listener;
    technique->addTechniqueListener(listener);
}

void TechniqueSubscription::end()
{
    if (!mTechnique)
        return;

    mTechnique->removeTechniqueListener(mListener);
    std::erase(mTechnique->mSubscriptions, this);
    mTechnique = nullptr;
}

} // namespace Sparkfield
