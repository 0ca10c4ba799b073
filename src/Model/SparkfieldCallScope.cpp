/*
 * Puts off the deletion of objects until the outermost of the nested scopes ends, so that callers
 * further up can still use them. Outside any scope, dispose deletes at once.
 */
#include "SparkfieldCallScope.h"

#include <utility>
#include <vector>

namespace Sparkfield
{

namespace
{

// Only the thread that renders comes here.
int depth = 0;
// Goes up by one with each outermost scope; nested ones share its number.
std::uint64_t outermost = 0;
std::vector<std::pair<void*, void (*)(void*)>> doomed;

} // namespace

CallScope::CallScope()
{
    if (depth++ == 0)
        ++outermost;
}

CallScope::~CallScope()
{
    if (--depth > 0 || doomed.empty())
        return;

    // The list is emptied before the walk, so a deleter that disposes of more objects cannot alter
    // the list being walked.
    for (const auto& [object, deleter] : std::exchange(doomed, {}))
        deleter(object);
}

std::uint64_t CallScope::_outermostNumber()
{
    return outermost;
}

void CallScope::dispose(void* object, void (*deleter)(void*))
{
    if (depth > 0 && object)
        doomed.emplace_back(object, deleter);
    else
        deleter(object);
}

} // namespace Sparkfield
