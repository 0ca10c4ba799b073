/*
 * Starts the built example programs as child processes through the shell and judges them from
 * outside: by exit code, captured output and the files they leave behind. `view` and `png` both
 * end in `run`, and the bytes from `png` are either compared as they are or decoded into a
 * `Picture`. What a program prints goes to a second temporary folder, so that a listing of the
 * working folder shows just the files that the test and the program wrote there.
 */
#include "examples/Examples.h"
#include "support/Engine.h"
#include "support/Files.h"
#include "support/Picture.h"

#include <OgreDataStream.h>

#include <gmock/gmock.h>

#include <cstdlib>

#include <sys/wait.h>

namespace Sparkfield::Testing
{
namespace
{

using testing::HasSubstr;

// Pixels of this colour count as not drawn, so it has to stay equal to the colour that the viewer
// clears to.
const Ogre::ColourValue BACKGROUND(0.02f, 0.025f, 0.045f);

struct Outcome
{
    int exitCode;
    std::string out;
    std::string errors;
};

/// Runs the example programs in a folder that holds nothing but the test's own files.
class ViewerTest : public testing::Test
{
protected:
    // Both `arguments` and `environment` reach the shell unquoted: a caller can pass several words
    // in one string, but must quote a path itself. `environment` is read by `env`, so it may be an
    // option such as `-u DISPLAY`, which removes that variable for the child.
    Outcome run(const std::string& program, const std::string& arguments, const std::string& environment = "") const
    {
        // OGRE's PNG encoder frees with delete[] what it took with malloc.
        const std::string command = "cd '" + folder.path().string() + "' && env " + environment +
                                    " ASAN_OPTIONS=alloc_dealloc_mismatch=0 '" + (buildFolder() / program).string() +
                                    "' " + arguments + " >'" + (mOutput.path() / "out").string() + "' 2>'" +
                                    (mOutput.path() / "errors").string() + "'";
        const int status = std::system(command.c_str());
        // `std::system` has waited for the child, so both files are complete by now. The -1 marks
        // a shell that did not exit normally; it cannot be mistaken for an exit code, as those run
        // from 0 to 255.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(mOutput.path() / "out"),
                readFile(mOutput.path() / "errors")};
    }

    Outcome view(const std::string& arguments, const std::string& environment = "") const
    {
        return run("sparkfield_viewer", arguments, environment);
    }

    /// The bytes of the small PNG that these arguments give.
    std::string png(const std::string& arguments) const
    {
        // The file name is the same for every call, so a second picture replaces the first.
        const Outcome outcome = view(arguments + " --size 160x100 --step 0.05 --png picture.png");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
        return readFile(folder.path() / "picture.png");
    }

    std::vector<std::string> filesLeft() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename());
        return names;
    }

    // Quoted for the shell, as the path may hold spaces.
    static std::string examples() { return "'" + examplesFolder().string() + "'"; }

    // Needs a running OGRE with a PNG codec. The string is taken by value because the stream wants
    // a pointer to writable bytes; it neither copies nor frees them, so `png` has to outlive the
    // load.
    static Picture decode(std::string png)
    {
        Ogre::Image image;
        image.load(std::make_shared<Ogre::MemoryDataStream>(png.data(), png.size()), "png");
        return Picture(image);
    }

    TemporaryFolder folder;

private:
    TemporaryFolder mOutput;
};

TEST_F(ViewerTest, HelpsAndListsWithoutADisplay)
{
    const Outcome help = view("--help", "-u DISPLAY");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("usage: sparkfield_viewer"));

    // B stands before A, so the expected output also shows that the names are sorted and the
    // material left out. The faulty neighbour must not disturb the listing of a file that was
    // named.
    folder.write("two.sf", "material M\n{\n}\nsystem B\n{\n}\nsystem A\n{\n}\n");
    folder.write("other.sf", "system Other\n{\n nonsense 1\n}\n");
    const Outcome list = view("--list two.sf", "-u DISPLAY");
    EXPECT_EQ(list.exitCode, 0) << list.errors;
    EXPECT_EQ(list.out, "A\nB\n");

    EXPECT_THAT(view("--list", "-u DISPLAY").out, HasSubstr("Fountain\n"));
}

TEST_F(ViewerTest, ExplainsEachFailure)
{
    folder.write("good.sf", "system Good\n{\n}\n");
    folder.write("keyword.sf", "system Bad\n{\n    nonsense 1\n}\n");
    folder.write("brace.sf", "system Bad\n{\n}\n}\n");
    folder.write("import.sf", "\nimport\n");
    folder.write("empty.sf", "");
    folder.write("notes.txt", "");

    const struct
    {
        const char* arguments;
        int exitCode;
        const char* message;
        const char* environment = "";
    } cases[] = {
        {"keyword.sf --png out.png", 1, "keyword.sf:3: "},
        {"keyword.sf --list", 1, "keyword.sf:3: "},
        {"keyword.sf", 1, "keyword.sf:3: "},
        {"brace.sf --list", 1, "brace.sf:4: "},
        {"import.sf --list", 1, "import.sf:2: "},
        {"empty.sf --list", 1, "empty.sf defines no system"},
        {"missing.sf", 1, "missing.sf: no such file"},
        {"notes.txt", 1, "not a .sf file"},
        {"good.sf Unknown --png out.png", 1, "no template 'Unknown'"},
        {"good.sf Unknown", 1, "no template 'Unknown'"},
        {"good.sf --time 0 --png nowhere/out.png", 1, "cannot write nowhere/out.png"},
        {"good.sf", 1, "xvfb-run", "-u DISPLAY"},
        {"--frobnicate", 2, "unknown option --frobnicate"},
        {"--time soon", 2, "--time needs a number"},
        {"--step 0", 2, "--step needs a number"},
        {"--size 100", 2, "--size needs a width and a height"},
        {"--png", 2, "--png needs a value"},
    };
    for (const auto& failure : cases)
    {
        SCOPED_TRACE(failure.arguments);
        const Outcome outcome = view(failure.arguments, failure.environment);
        EXPECT_EQ(outcome.exitCode, failure.exitCode);
        EXPECT_THAT(outcome.errors, HasSubstr(failure.message));
    }
    // These are the six files written above, so no failed run has left a picture.
    EXPECT_EQ(filesLeft().size(), 6u);
}

TEST_F(ViewerTest, OneSeedGivesOnePicture)
{
    const std::string fountain = examples() + " Fountain --time 1";
    const std::string picture = png(fountain);
    // Comparing inside `EXPECT_TRUE` keeps the binary data out of a failure message.
    EXPECT_TRUE(picture == png(fountain));
    EXPECT_FALSE(picture == png(fountain + " --seed 2"));
    EXPECT_THAT(filesLeft(), testing::ElementsAre("picture.png"));
}

TEST_F(ViewerTest, TheMinimalHostPlaysToTheEnd)
{
    const Outcome outcome = run("sparkfield_minimal", "");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_THAT(filesLeft(), testing::IsEmpty());
}

class ExamplePictureTest : public ViewerTest, public testing::WithParamInterface<std::string>
{
};

// The viewer fails on a script error, in any file of the folder.
TEST_P(ExamplePictureTest, IsNeitherEmptyNorFilled)
{
    // Has to exist before `decode` runs, since it loads the codec.
    const Engine decoder(Graphics::OpenGL);
    const Picture picture = decode(png(examples() + " " + GetParam() + " --no-ground"));
    // Of 16000 pixels, 101 to 11999 must differ from the background: 15000 background pixels leave
    // 1000 and pass, while a blank picture leaves 0.
    EXPECT_THAT(160 * 100 - picture.countOf(BACKGROUND), testing::AllOf(testing::Gt(100), testing::Lt(12000)));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExamplePictureTest, testing::ValuesIn(exampleNames()), nameOfExample);

} // namespace
} // namespace Sparkfield::Testing
