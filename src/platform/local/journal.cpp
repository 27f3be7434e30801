/*
 * Appends events to a text file, one JSON object a line, and moves the file aside before it would
 * outgrow its limit.
 */
#include "platform/local/journal.h"

#include <fstream>

#include "engine/json.h"
#include "toolkit/utilities.h"

namespace tarvelon {

void Journal::Append(std::string_view service, std::string_view event, const EventParameters& parameters) const {
    // Asked anew for each event, so a changed answer counts from the next line on.
    if (!_isAllowed()) {
        return;
    }
    const std::string line = JsonWriter::Print([&](JsonWriter root) {
        root.SetObject();
        root.AddMember("time").SetInteger(json_date_time::to_unix_time(_device.UtcNow()));
        root.AddMember("service").SetString(service);
        root.AddMember("event").SetString(event);
        const JsonWriter values = root.AddMember("parameters");
        values.SetObject();
        for (const auto& [name, value] : parameters) {
            std::visit([member = values.AddMember(name)](const auto& held) { WriteValue(member, held); }, value);
        }
    });
    MakeRoom(line.size() + 1);
    std::ofstream(_file, std::ios::app) << line << '\n';
}

void Journal::MakeRoom(std::size_t bytes) const {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(_file, failure);
    // A missing file sets `failure`, and its size must not be used then. The limit itself still
    // fits: 1,048,500 bytes and a line of 75 with its line break make exactly 1,048,576, so
    // nothing is moved; one byte more moves the file.
    if (!failure && size + bytes > SizeLimit) {
        std::filesystem::rename(_file, _file.string() + ".old", failure);
    }
}

}  // namespace tarvelon
