// The entry points of libFuzzer. With --dictionary as its only argument, the program prints its dictionary instead.
//
// Every input plays in an engine of its own, but one process plays many, and OGRE orders its controllers, and a
// scene's objects, by addresses and by names that hold addresses. An input may therefore play differently after
// others than alone; naming the files that ran before it, and then it, plays them in that order in one process.

#include "Grammar.h"
#include "Mutator.h"
#include "Trial.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

using namespace Sparkfield::Fuzzing;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

static const Grammar& grammar()
{
    static const Grammar learnt;
    return learnt;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (*argc == 2 && (*argv)[1] == std::string_view("--dictionary"))
    {
        grammar().writeDictionary(std::cout);
        std::exit(0);
    }
    // Learnt before the first input, as in a replay, rather than at the first mutation, between two inputs.
    grammar();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tryScript({data, data + size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    if (seed % 6 != 0)
    {
        const std::string script = mutate(grammar(), {data, data + size}, seed);
        if (!script.empty() && script.size() <= capacity)
            return std::ranges::copy(script, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, capacity);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* donor,
                                                 std::size_t donorSize, std::uint8_t* out, std::size_t capacity,
                                                 unsigned seed)
{
    const std::string script = graft(grammar(), {data, data + size}, {donor, donor + donorSize}, seed);
    return script.size() <= capacity ? std::ranges::copy(script, out).out - out : 0;
}
