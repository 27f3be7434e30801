#include "toolkit/localization.h"

#include <unordered_map>

#include "engine/engine.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "toolkit/csv_reader.h"
#include "toolkit/time_texts.h"

namespace tarvelon::localization {
namespace {

struct Table {
    std::unordered_map<std::string, std::string> dictionary;
    language_name language = language_name::english;
    std::vector<std::string> externalFiles;
    Event<> refreshRequested;
};

Table& Loaded() {
    return engine::Singleton<Table>();
}

void AddColumn(const std::string& file, const std::string& column) {
    for (const CSVReader::Row& row : CSVReader::Read(file)) {
        Loaded().dictionary[row.at("id")] = row.at(column);
    }
}

}  // namespace

language_name language() {
    return Loaded().language;
}

void set_external_files(std::vector<std::string> paths) {
    Loaded().externalFiles = std::move(paths);
}

std::string localize(const std::string& key) {
    const auto& dictionary = Loaded().dictionary;
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? "" : entry->second;
}

void set_language(int name) {
    set_language(static_cast<language_name>(name), false);
}

void set_language(language_name name, bool refresh_localizations) {
    log::Error("SET LANGUAGE: {}", EnumName(name));
    Loaded().language = name;
    load_language(data_path(), std::string(EnumName(name)));
    if (refresh_localizations) {
        Loaded().refreshRequested.Raise();
    }
}

void load_language(const std::string& file_name, const std::string& language) {
    log::Error("LOAD LANGUAGE: {}", language);
    const int start = helpers::get_time_in_ms();
    Loaded().dictionary.clear();
    AddColumn(file_name, language);
    for (const std::string& file : Loaded().externalFiles) {
        AddColumn(file, language);
    }
    log::Error("load_language time {} sec", static_cast<float>(helpers::get_time_in_ms() - start) / 1000);
}

const Event<>& refresh_requested() {
    return Loaded().refreshRequested;
}

}  // namespace tarvelon::localization
