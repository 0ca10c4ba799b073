#pragma once

#include "ParticleAffectors/SparkfieldForceFieldCalculation.h"

#include <OgreWorkQueue.h>

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

namespace Sparkfield
{

/// Looks forces up in a grid that a worker of OGRE's queue builds. There is no force while a build is outstanding.
///
/// A build reads only its request and hands its grid over in the response, so the two threads share nothing but the
/// number of the newest build. All operations but the two for requests belong to the render thread.
class SPARKFIELD_EXPORT MatrixForceFieldCalculationFactory final : public ForceFieldCalculationFactory,
                                                                   public Ogre::WorkQueue::RequestHandler,
                                                                   public Ogre::WorkQueue::ResponseHandler
{
    struct Grid;

public:
    static constexpr Ogre::uint16 WORKQUEUE_GENERATE_REQUEST = 1;

    struct MatrixRequest
    {
        unsigned int size;
        Noise3D::Parameters noise;
        Ogre::Vector3 worldSize;
        /// All calculations share one channel.
        const MatrixForceFieldCalculationFactory* owner;
        /// Counts the owner's builds, which the queue may run in any order.
        std::uint64_t number;

        friend std::ostream& operator<<(std::ostream& stream, const MatrixRequest&) { return stream; }
    };

    struct MatrixResponse
    {
        /// Null when the build failed or was given up.
        std::shared_ptr<const Grid> grid;

        friend std::ostream& operator<<(std::ostream& stream, const MatrixResponse&) { return stream; }
    };

    MatrixForceFieldCalculationFactory();
    /// Gives up the outstanding builds, and waits for a running one to notice.
    ~MatrixForceFieldCalculationFactory() override;

    /// A size of 0 gives one cell. A grid too large for the memory is logged, and gives no force.
    void generate(unsigned int forceFieldSize, unsigned short octaves, double frequency, double amplitude,
                  double persistence, const Ogre::Vector3& worldSize) override;
    /// The step of the slope is one cell, whatever `delta` is.
    void determineForce(const Ogre::Vector3& position, Ogre::Vector3& force, float delta) override;

    unsigned int getForceFieldSize() const override { return mRequestedSize; }
    void setForceFieldSize(unsigned int forceFieldSize) override { regenerate(forceFieldSize); }

    /// Drops the grid, so that there is no force until a build delivers another.
    void deleteMatrix() { mGrid.reset(); }

    bool canHandleRequest(const Ogre::WorkQueue::Request* request, const Ogre::WorkQueue* queue) override;
    Ogre::WorkQueue::Response* handleRequest(const Ogre::WorkQueue::Request* request,
                                             const Ogre::WorkQueue* queue) override;
    bool canHandleResponse(const Ogre::WorkQueue::Response* response, const Ogre::WorkQueue* queue) override;
    void handleResponse(const Ogre::WorkQueue::Response* response, const Ogre::WorkQueue* queue) override;

private:
    /// Null for a request of anybody else.
    const MatrixRequest* ownBuild(const Ogre::WorkQueue::Request& request) const;
    /// Null once a newer build has been asked for or the request has been aborted. Throws `std::bad_alloc`.
    std::shared_ptr<const Grid> buildGrid(const MatrixRequest& build, const Ogre::WorkQueue::Request& request) const;

    Ogre::uint16 mChannel;
    unsigned int mRequestedSize = 0;
    std::shared_ptr<const Grid> mGrid;
    /// The builds that have not been answered yet.
    std::vector<Ogre::WorkQueue::RequestID> mOutstanding;
    std::atomic<std::uint64_t> mNewestBuild = 0;
};

} // namespace Sparkfield
