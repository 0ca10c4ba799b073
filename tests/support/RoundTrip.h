#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Sparkfield::Testing
{

/// The body of a section, and what is written for it if that differs. White space does not count.
struct RoundTripRow
{
    std::string script;
    std::optional<std::string> written = std::nullopt;
};

/// Defined at namespace scope, beside a type's other tests, this adds rows to tests/Script/RoundTripTest.cpp, which
/// fails for every keyword of a registered type that no row uses.
struct RoundTripRows
{
    /// `section` is a header such as "affector Jet". `prepare` runs first, to make the resources that the rows name.
    RoundTripRows(
        std::string section, std::vector<RoundTripRow> rows, std::function<void()> prepare = [] {})
        : section(std::move(section)), rows(std::move(rows)), prepare(std::move(prepare))
    {
        all().push_back(this);
    }

    static std::vector<const RoundTripRows*>& all()
    {
        static std::vector<const RoundTripRows*> registered;
        return registered;
    }

    std::string section;
    std::vector<RoundTripRow> rows;
    std::function<void()> prepare;
};

} // namespace Sparkfield::Testing
