/*
 * Serves the line protocol: Run reads a bounded line, has the driver execute it and writes the
 * answer, until the driver is finished, the input ends or writing fails.
 */
#include "app/driver/DriverLoop.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

#include "app/driver/Driver.h"

namespace app {

bool DriverLoop::ReadLine(std::istream& in, std::string& line, size_t limit, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    bool any = false;
    // c stays an int so that a 0xFF byte is not mistaken for the end of the input.
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') break;
        if (line.size() < limit) {
            line.push_back(static_cast<char>(c));
        } else {
            // Reading goes on to the newline, so the rest of an overlong line is not taken for the
            // next command.
            tooLong = true;
        }
    }
    if (!tooLong && !line.empty() && line.back() == '\r') line.pop_back();
    // True for a blank line and for a last line without a newline.
    return any;
}

int DriverLoop::Run() {
    std::string line;
    bool tooLong = false;
    while (!driver_.finished() && ReadLine(in_, line, driver_.limits().maxLineBytes, tooLong)) {
        Driver::Answer answer;
        if (tooLong) {
            answer = Driver::Answer::object();
            answer["ok"] = false;
            answer["error"] = "the line is longer than " + std::to_string(driver_.limits().maxLineBytes) + " bytes";
        } else {
            answer = driver_.Execute(line);
        }
        // Texts quoted from the input may be broken UTF-8; they are repaired, never refused.
        out_ << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out_.flush();
        if (!out_) return 1;  // nobody reads the answers any more
    }
    return 0;
}

}  // namespace app
