/*
 * Changes particle scripts as trees rather than as bytes. A script is parsed into nodes, each a
 * line or a section with children; random edits are made to the tree, and the result is printed as
 * text again. What gets added follows the grammar, so that new lines mostly suit their section,
 * while some names and numbers are odd ones. All choices draw from one generator, so the same
 * script, donor and seed give the same result.
 */
#include "Mutator.h"

#include "SparkfieldKeywords.h"
#include "SparkfieldPropertyTable.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>

namespace Sparkfield::Fuzzing
{

namespace
{

using Line = std::vector<std::string>;

// The doubled 0 and 1 come up twice as often as the rest, each in 2 of 17 picks.
constexpr const char* ORDINARY_NUMBERS[] = {"0",   "0",  "1",  "1",   "2",    "3",  "0.01", "0.1", "0.3",
                                            "0.5", "10", "45", "100", "1000", "-1", "-0.5", "-100"};
constexpr const char* EXTREME_NUMBERS[] = {
    "-0",         "1e-45", "1e-38", "1e-20", "1e-7", "-1e-30", "180", "255",   "256",   "65535", "65536", "2147483648",
    "4294967295", "1e9",   "1e15",  "1e19",  "1e30", "3e38",   "inf", "-1e19", "-3e38", "-inf",  "nan"};
constexpr const char* ODD_NAMES[] = {"\"\"", "\"a b\"", "Camera", "Missing", "Missing.mesh", "Rock.mesh", "BaseWhite"};
constexpr const char* COMMON_NAMES[] = {"A", "B", "C"};
constexpr std::string_view ATTRIBUTE_KINDS[] = {Keyword::DynRandom, Keyword::DynCurvedLinear, Keyword::DynCurvedSpline,
                                                Keyword::DynOscillate};
constexpr std::string_view DEPENDENTS[] = {Keyword::DefaultParticleWidth, Keyword::DefaultParticleHeight,
                                           Keyword::DefaultParticleDepth, Keyword::EmissionRate};

/// A property line, or a section with its header.
struct Node
{
    std::string_view keyword() const { return words.empty() ? std::string_view() : words.front(); }

    Line words;
    // Holds for the root and for a node built from its header alone. The parser passes false, and
    // sets this once an opening brace follows.
    bool isSection = true;
    std::vector<Node> children = {};
};

// Splits at white space and knows no quotes: a quoted "a b" gives two words, which print joins
// again with one space.
Line split(const std::string& text)
{
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

/// Knows only braces on lines of their own; any others stay words of a line.
void parse(std::istream& text, Node& section)
{
    for (std::string line; std::getline(text, line);)
    {
        const Line words = split(line);
        // Ends the section of this call. At the top level nothing is open, so such a line ends the
        // reading and the rest is dropped.
        if (words == Line{"}"})
            return;
        // A brace belongs to the line before it, which thereby becomes a header. With no such line
        // it is kept as a plain word.
        if (words == Line{"{"} && !section.children.empty())
        {
            section.children.back().isSection = true;
            parse(text, section.children.back());
        }
        else if (!words.empty() && !words.front().starts_with("//"))
            section.children.push_back({words, false});
    }
}

Node parse(const std::string& script)
{
    std::istringstream text(script);
    Node root;
    parse(text, root);
    return root;
}

std::string print(const Node& section)
{
    std::string text;
    for (const Node& child : section.children)
    {
        // Compares addresses, not text, as a line may hold the same word twice.
        for (const std::string& word : child.words)
            text += word + (&word == &child.words.back() ? '\n' : ' ');
        if (child.isSection)
            text += "{\n" + print(child) + "}\n";
    }
    return text;
}

// The pointers lead into the vectors of children, so adding or removing a node may leave them
// dangling. Collect them anew after a change.
void collectSections(Node& section, std::vector<Node*>& sections)
{
    sections.push_back(&section);
    for (Node& child : section.children)
    {
        if (child.isSection)
            collectSections(child, sections);
    }
}

std::vector<Node*> sectionsOf(Node& root)
{
    std::vector<Node*> sections;
    collectSections(root, sections);
    return sections;
}

class Mutator
{
public:
    Mutator(const Grammar& grammar, const std::string& script, unsigned seed)
        : mGrammar(grammar), mRoot(parse(script)), mRandom(seed)
    {
    }

    std::string mutate()
    {
        // A trial costs far more than a change, and many faults need two odd values at once.
        do
        {
            // This reference outlasts the inner loop because a change touches only what lies below
            // the section. Each loop ends with a chance of one in three, so change runs 9 times on
            // average: 3 times for each of 3 picks.
            Node& section = *pick(sectionsOf(mRoot));
            do
                change(section);
            while (!oneIn(3));
        } while (!oneIn(3));
        return print(mRoot);
    }

    // Picks a section of the donor, then copies one of its children into a section of the script
    // with the same keyword. The two roots match, as neither has one. Without a match, or with an
    // empty donor section, the script is only printed afresh.
    std::string graft(Node donor)
    {
        const Node& parent = *pick(sectionsOf(donor));
        std::vector<Node*> places = sectionsOf(mRoot);
        std::erase_if(places, [&](const Node* place) { return place->keyword() != parent.keyword(); });
        if (!places.empty() && !parent.children.empty())
            insert(*pick(places), pick(parent.children));
        return print(mRoot);
    }

private:
    // The count must not be 0, as that would divide by zero. Whoever picks from something that may
    // be empty has to check first.
    std::size_t below(std::size_t count) { return mRandom() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class Range>
    std::ranges::range_value_t<Range> pick(const Range& range)
    {
        return range[below(std::size(range))];
    }

    // Takes the child by value, since it may come from this same tree, whose vectors can move as
    // they grow. The added 1 lets it land after the last child too.
    void insert(Node& section, Node child)
    {
        section.children.insert(section.children.begin() + below(section.children.size() + 1), std::move(child));
    }

    void change(Node& section)
    {
        // An empty section can only grow, as there is no child to pick.
        if (section.children.empty() || oneIn(2))
            return add(section);

        const auto child = section.children.begin() + below(section.children.size());
        if (oneIn(3))
            section.children.erase(child);
        else if (oneIn(6))
            insert(section, *child);
        else if (oneIn(30))
            insert(section, *pick(sectionsOf(mRoot))); // Most likely out of place.
        else if (child->words.size() > 1)
        {
            // The keyword stays. In a header only the last word changes, so the type survives: in
            // "affector Jet A" that is A. In a line of four words it is any of the last three.
            std::string& word =
                child->words[child->isSection ? child->words.size() - 1 : 1 + below(child->words.size() - 1)];
            // Goes by the first character, so inf and nan are replaced by names, as are true and
            // false.
            word = word.find_first_of("-0123456789") == 0 ? number() : name();
        }
    }

    /// Adds a line or a section of a kind that belongs there.
    void add(Node& section)
    {
        // An alias gets only sections here, never rows. Where a row is added, the larger of two
        // draws is its index: of 4 rows, the last wins in 7 of 16 cases and the first in 1.
        const std::string_view keyword = section.keyword();
        const std::vector<Row>& rows = mGrammar.rowsOf(section.words);
        if (&section == &mRoot)
            insert(section, filled({oneIn(3) ? "alias" : "system", name()}));
        else if ((keyword == Keyword::System && oneIn(4)) || (keyword == Keyword::Alias && oneIn(4)))
            insert(section, technique());
        else if (keyword == Keyword::Alias || (keyword == Keyword::Technique && oneIn(2)))
            insert(section, component(""));
        else if (keyword == Keyword::Observer && oneIn(2))
            insert(section, component(Keyword::Handler));
        else if (!rows.empty()) // The type's own rows come last, and get more than their share.
            section.children.push_back(property(rows[std::max(below(rows.size()), below(rows.size()))]));
    }

    // Makes up to 4 tries, and add may call back here for sections within this one. The new
    // section is not in the tree yet, so name cannot pick its header.
    Node filled(Line header)
    {
        Node section{std::move(header)};
        for (std::size_t left = below(5); left > 0; --left)
            add(section);
        return section;
    }

    Node technique()
    {
        Node section = filled({"technique", name()});
        // Chance alone may leave a technique without an emitter, so it gets one in any case.
        insert(section, component(Keyword::Emitter));
        return section;
    }

    Node component(std::string_view kind)
    {
        std::vector<std::string> types = mGrammar.types();
        // Every type starts with an empty kind, so then all stay. For another kind the grammar
        // must know at least one type, or nothing is left to pick from.
        std::erase_if(types, [&](const std::string& type) { return !type.starts_with(kind); });
        return filled(split(pick(types) + " " + name()));
    }

    Node property(const Row& row)
    {
        Line words{std::string(pick(row.property->getKeywords()))};
        // A row without forms can only be written as a section, headed by its keyword and one of
        // the dependents. A row that has forms and also reads sections becomes one half of the
        // time.
        if (row.forms.empty() || (row.property->readsSections() && oneIn(2)))
        {
            words.emplace_back(row.forms.empty() ? pick(DEPENDENTS) : pick(ATTRIBUTE_KINDS));
            return filled(words);
        }

        // Each slot gives one word, in the order of the form. A name for a mesh is mostly
        // Rock.mesh, for which makeResourcesFor provides a mesh.
        for (const Slot slot : pick(row.forms))
        {
            if (slot == Slot::Number)
                words.push_back(number());
            else if (slot == Slot::Boolean)
                words.emplace_back(oneIn(3) ? "false" : "true");
            else if (slot == Slot::Word)
                words.emplace_back(pick(row.property->getWords()));
            else
                words.push_back(words.front().ends_with("mesh_name") && !oneIn(5) ? "Rock.mesh" : name());
        }
        return {words, false};
    }

    std::string number() { return oneIn(3) ? pick(EXTREME_NUMBERS) : pick(ORDINARY_NUMBERS); }

    /// Mostly one that the script uses already, so that components find each other.
    std::string name()
    {
        if (oneIn(10))
            return pick(ODD_NAMES);
        // The vector of pointers is gone after this line, but the header lies in the tree, which
        // stays. The root has no words, and so falls back to the common names.
        const Line& header = pick(sectionsOf(mRoot))->words;
        return header.size() < 2 || oneIn(3) ? pick(COMMON_NAMES) : header.back();
    }

    // Held by reference, so the grammar has to outlive the mutator.
    const Grammar& mGrammar;
    Node mRoot;
    std::mt19937 mRandom;
};

} // namespace

std::string mutate(const Grammar& grammar, const std::string& script, unsigned seed)
{
    return Mutator(grammar, script, seed).mutate();
}

std::string graft(const Grammar& grammar, const std::string& script, const std::string& donor, unsigned seed)
{
    return Mutator(grammar, script, seed).graft(parse(donor));
}

} // namespace Sparkfield::Fuzzing
