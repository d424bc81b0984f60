/*
 * Turns script text into checked commands, line by line. Parse cuts off the comment, splits the
 * rest into words and hands them to Check, which fills a command or returns the reason it cannot;
 * a refused line adds one error and parsing goes on with the next. Numbers must fill their whole
 * word. The arguments of extra verbs are passed on unchecked.
 */
#include "engine/input/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/OutsideText.h"
#include "engine/input/KeyNames.h"

namespace engine {

namespace {

using Verb = ScriptCommand::Verb;
using Words = std::vector<std::string>;

// Takes the word only if all of it is a decimal integer that fits a long: "12x", "1.5" and "+5"
// give none. "-3" does parse, so each caller checks its own lower bound.
std::optional<long> ParseCount(const std::string& word) {
    long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string Quote(const std::string& word) { return OutsideText::Quote(word); }

// A finite float, or what is wrong with the word: "nan" and "inf" parse, but would poison whatever
// the axis feeds; 1e308 is a finite number, but out of the range a float holds.
struct FiniteNumber {
    float value = 0.0f;
    std::optional<std::string> problem;
};

FiniteNumber ParseFinite(const std::string& word, const std::string& what) {
    FiniteNumber number;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number.value);
    const bool whole = end == word.data() + word.size();
    // On overflow from_chars still moves `end` past the number but leaves the value alone, so this
    // case is told apart first: "1e999" is out of range, while "1e999x" is not a number at all.
    if (whole && ec == std::errc::result_out_of_range) {
        number.problem = "needs a number in the float range for " + what + "; " + Quote(word) + " is out of range";
    } else if (!whole || ec != std::errc() || !std::isfinite(number.value)) {
        number.problem = "needs a finite number for " + what + ", not " + Quote(word);
    }
    return number;
}


// Fills `command` from the words of one line, or says what is wrong with them.
std::optional<std::string> Check(const Words& w, const ScriptParser::ExtraVerbs& extraVerbs, ScriptCommand& command) {
    // Needs at least one word; Parse skips empty lines before calling.
    const std::string& verb = w[0];
    const size_t argc = w.size() - 1;
    if (verb == "wait") {
        if (argc == 0) return "wait needs a frame count";
        if (argc > 1) return "wait takes only a frame count";
        const auto frames = ParseCount(w[1]);
        // 0 is allowed: the runner then goes on to the next command in the same frame.
        if (!frames || *frames < 0) return "wait needs a frame count of 0 or more, not " + Quote(w[1]);
        command.verb = Verb::Wait;
        command.frames = *frames;
    } else if (verb == "click" || verb == "hover" || verb == "unhover" || verb == "look") {
        if (argc == 0) return verb + " needs an object name";
        if (argc > 1) return verb + " takes only an object name";
        command.verb = verb == "click"   ? Verb::Click
                       : verb == "hover" ? Verb::Hover
                       : verb == "look"  ? Verb::Look
                                         : Verb::Unhover;
        command.name = w[1];
    } else if (verb == "key") {
        if (argc == 0) return "key needs a key name";
        if (argc > 1) return "key takes only a key name";
        // Checked here because the runner hands the name straight to Input::SetKey.
        if (!KeyNames::Contains(w[1])) {
            return "no key is named " + Quote(w[1]) + "; keys go by names such as A, 7, F1, Space, Return, Escape, Left "
                   "(the README lists them)";
        }
        command.verb = Verb::Key;
        command.name = w[1];
    } else if (verb == "wheel") {
        if (argc == 0) return "wheel needs a number";
        if (argc > 1) return "wheel takes only a number";
        const FiniteNumber x = ParseFinite(w[1], "X");
        // ParseFinite words its problem to follow the verb, as in "wheel needs a finite number for
        // X, not ...".
        if (x.problem) return "wheel " + *x.problem;
        command.verb = Verb::Wheel;
        command.x = x.value;
    } else if (verb == "drag") {
        if (argc != 3) return "drag needs DX DY and a frame count";
        const FiniteNumber x = ParseFinite(w[1], "DX");
        const FiniteNumber y = ParseFinite(w[2], "DY");
        if (x.problem) return "drag " + *x.problem;
        if (y.problem) return "drag " + *y.problem;
        const auto frames = ParseCount(w[3]);
        // The runner holds the first frame as it executes the drag and counts it off at once. A
        // count of 0 would become -1, and the runner takes further commands only at exactly 0.
        if (!frames || *frames < 1) return "drag needs a frame count of 1 or more, not " + Quote(w[3]);
        command.verb = Verb::Drag;
        command.x = x.value;
        command.y = y.value;
        command.frames = *frames;
    } else if (verb == "quit") {
        if (argc > 0) return "quit takes no arguments";
        command.verb = Verb::Quit;
    } else if (extraVerbs && extraVerbs(verb)) {
        // Asked last, so a built-in verb wins over a registered one of the same name. The function
        // itself is tested first, since calling an empty std::function throws.
        command.verb = Verb::Extra;
        command.name = verb;
        command.args.assign(w.begin() + 1, w.end());
    } else {
        return "unknown command " + Quote(verb);
    }
    return std::nullopt;
}

}  // namespace

std::vector<ScriptCommand> ScriptParser::Parse(const std::string& text, const std::string& name,
                                               const ExtraVerbs& extraVerbs, std::vector<std::string>& errors) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before any line is skipped, so blank and comment lines keep the numbers in step
        // with the text.
        ++number;
        // Cuts at the first '#' even inside a word: "click Door#2" becomes "click Door".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream wordStream(line);
        Words words;
        // Splits on any white space, with no quoting, so an object name with a space in it counts
        // as two words; a carriage return at the line's end is dropped as well.
        for (std::string w; wordStream >> w;) words.push_back(w);
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = number;
        if (auto why = Check(words, extraVerbs, command)) {
            errors.push_back(name + ":" + std::to_string(number) + ": " + *why);
            continue;
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace engine
