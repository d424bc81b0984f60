// picture_gen: draws the dialog pictures named by the master tables.
//
//   picture_gen <output-folder> <json-folder>
//
// Writes <output-folder>/<ImagePath>.png for every ImagePath of the question,
// locked, pickup and info tables in <json-folder>, and the pictures the stage
// itself shows (a letter's sheet of paper). Fails, writing nothing, when a table
// names a picture that has no drawing.

#include "ImagePathList.h"
#include "PictureCatalog.h"
#include "PngWriter.h"
#include "ScenePictures.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace picture_gen;
    if (argc != 3) {
        std::cerr << "usage: picture_gen <output-folder> <json-folder>\n";
        return 2;
    }
    const std::filesystem::path outputFolder = argv[1];
    const std::filesystem::path jsonFolder = argv[2];
    try {
        const std::vector<std::string> paths = ImagePathList::FromJsonFolder(jsonFolder);
        std::vector<std::string> missing;
        for (const std::string& path : paths) {
            if (PictureCatalog::Find(path) == nullptr) {
                missing.push_back(path);
            }
        }
        if (!missing.empty()) {
            for (const std::string& path : missing) {
                std::cerr << "picture_gen: error: no drawing for \"" << path << "\"\n";
            }
            return 1;
        }
        for (const std::string& path : paths) {
            PngWriter::Write(PictureCatalog::Render(path), outputFolder / (path + ".png"));
        }
        for (const ScenePicture& picture : ScenePictures::All()) {
            PngWriter::Write(ScenePictures::Render(picture), outputFolder / (std::string(picture.path) + ".png"));
        }
        std::cout << "picture_gen: wrote " << paths.size() + ScenePictures::All().size() << " pictures to " << outputFolder.string() << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "picture_gen: error: " << error.what() << "\n";
        return 1;
    }
}
