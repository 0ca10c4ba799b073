/*
 * Turns the command line into an Options object that starts out with the defaults, and throws
 * UsageError at the first word it cannot use. Words are read from left to right; an option that
 * needs a value takes the next word, and numbers are checked against a range at once. Later code
 * can therefore divide by the step and the zoom without a test for zero.
 */
#include "Options.h"

#include <charconv>
#include <limits>
#include <sstream>
#include <string_view>

namespace Viewer
{

// The defaults in parentheses repeat the initialisers in Options.h, so the two have to change
// together.
const char* const Options::HELP = R"(usage: sparkfield_viewer [options] [script [template]]

Plays a Sparkfield effect. The script is a .sf file or a folder of them; without one, the examples are played.
Materials, textures, meshes and .sfa files are taken from the script's folder and from the examples.

  --list            print the names of the script's templates
  --png FILE        render one picture off screen instead of opening a window
  --time SECONDS    the moment of that picture (3)
  --step SECONDS    the length of the frames that lead up to it (1/60)
  --seed NUMBER     the seed of the random numbers (1)
  --size WxH        the size of the picture or window (1024x640)
  --zoom FACTOR     how much closer to stand than the distance that shows the whole effect (1)
  --no-ground       leave out the ground at y = 0
  --help            print this text

In the window: drag to orbit, wheel to zoom, R restarts, Space pauses, N or Right goes to the next effect,
Left to the previous one, Escape quits.
)";

template <typename Number>
static Number parseNumber(const std::string& option, std::string_view text, Number least, Number most)
{
    Number value{};
    // from_chars() stops at the first character that does not fit, so the end must be compared as
    // well: "1/60" reads as 1 and stops at the slash, and is refused. So is "nan", which parses
    // but fails both range comparisons.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= least && value <= most)
        return value;

    std::ostringstream message;
    message << option << " needs a number from " << least << " to " << most << ", not '" << text << "'";
    throw UsageError(message.str());
}

static void parseSize(std::string_view text, Options& options)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        throw UsageError("--size needs a width and a height, such as 800x600");
    // "800x600" splits at index 3. A missing side, as in "x600", leaves an empty text that
    // parseNumber() refuses, and so does a second cross, as in "800x600x2".
    options.width = parseNumber("--size", text.substr(0, cross), 1u, 8192u);
    options.height = parseNumber("--size", text.substr(cross + 1), 1u, 8192u);
}

Options Options::parse(std::span<char*> arguments)
{
    Options options;
    int names = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string word = arguments[i];
        // Moves the loop's own index on, so the value is not read again as an option. A value may
        // begin with a dash: "--png --list" names a file "--list". It must be called at most once
        // for each option.
        const auto value = [&]() -> std::string_view
        {
            if (++i == arguments.size() || *arguments[i] == '\0')
                throw UsageError(word + " needs a value");
            return arguments[i];
        };

        // Words without a dash are counted in names: the first is the script, the second the
        // template, and a third is an error. Asking for help does not end the loop, so a bad word
        // after it still throws.
        if (word == "--help" || word == "-h")
            options.help = true;
        else if (word == "--list")
            options.list = true;
        else if (word == "--no-ground")
            options.ground = false;
        else if (word == "--png")
            options.png = value();
        else if (word == "--time")
            options.time = parseNumber(word, value(), 0.0f, 3600.0f);
        else if (word == "--step")
            options.step = parseNumber(word, value(), 0.0001f, 10.0f);
        else if (word == "--zoom")
            options.zoom = parseNumber(word, value(), 0.01f, 100.0f);
        else if (word == "--seed")
            options.seed = parseNumber(word, value(), 0u, std::numeric_limits<unsigned>::max());
        else if (word == "--size")
            parseSize(value(), options);
        else if (word.starts_with('-'))
            throw UsageError("unknown option " + word);
        else if (++names == 1)
            options.script = word;
        else if (names == 2)
            options.templateName = word;
        else
            throw UsageError("unexpected argument '" + word + "'");
    }
    return options;
}

} // namespace Viewer
