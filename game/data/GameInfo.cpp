/*
 * Reads the tuning values from a JSON text asset and refuses those the play cannot use. Load
 * parses the text through the field table and then runs Check, so a GameInfo it returns has passed
 * both. The asset path travels along as the source named in the errors, and the same field table
 * supplies the labels for Check's messages.
 */
#include "game/data/GameInfo.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "engine/json/JsonError.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

const engine::json::FieldTable<GameInfo>& GameInfo::Fields() {
    using R = GameInfo;
    // Built once, at the first call; the parser and Refuse share it.
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("limitTime", &R::limitTime, "ゲームの制限時間(秒)")
                                  .Field("bottleReDispTime", &R::bottleReDispTime, "ボトルが消えてから再表示するまでの時間")
                                  .Field("startFadeInTime", &R::startFadeInTime, "ゲーム開始時のフェードイン時間")
                                  .Field("clearFadeInTime", &R::clearFadeInTime, "クリアシーンのフェードイン時間")
                                  .Field("clearFadeOutTime", &R::clearFadeOutTime, "クリアシーンのフェードアウト時間")
                                  .Field("intervalNum", &R::intervalNum, "GameIntervalControllerで購読する間隔")
                                  .Field("maxObjClickDistance", &R::maxObjClickDistance, "オブジェクトをクリックできる最大距離")
                                  .Field("letterList", &R::letterList, "手紙の文章")
                                  .Field("FOV_MAXZOOM", &R::FOV_MAXZOOM, "カメラズーム最大拡大角")
                                  .Field("FOV_NOR", &R::FOV_NOR, "カメラズーム標準角")
                                  .Field("CAMERA_ZOOM_SPEED", &R::CAMERA_ZOOM_SPEED, "カメラズームスピード")
                                  .Field("TOLERANCE_MOUSE_WHEEL", &R::TOLERANCE_MOUSE_WHEEL, "マウスホイール検知最小値");
    return table;
}

namespace {

// Finds the label by the field's JSON name. A name that is not in the table leaves the label
// empty, so the names Check passes must match those in Fields.
[[noreturn]] void Refuse(const std::string& source, std::string_view field, const std::string& problem) {
    std::string_view label;
    for (const auto& entry : GameInfo::Fields().Entries())
        if (entry.name == field) label = entry.label;
    throw engine::json::JsonError(source + ": " + engine::json::detail::KeyContext(field, label) + ": " + problem);
}

void RequireNotNegative(const std::string& source, std::string_view field, float value) {
    // Written as >= so that NaN is refused too; -0.0 passes.
    if (value >= 0.0f) return;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;  // shortest form: -0.5, not -0.50000
    // to_chars writes no terminating null, so the string has to be cut at end.
    Refuse(source, field, "must be 0 or more, got " + std::string(text, end));
}

}  // namespace

// Stops at the first bad value, so the error names one field even when several are wrong.
void GameInfo::Check(const std::string& source) const {
    // The tick drives the countdown and the warp to the first spot; without it the play half starts.
    if (intervalNum <= 0) Refuse(source, "intervalNum", "must be above 0, got " + std::to_string(intervalNum));
    RequireNotNegative(source, "clearFadeInTime", clearFadeInTime);
    RequireNotNegative(source, "clearFadeOutTime", clearFadeOutTime);
    RequireNotNegative(source, "maxObjClickDistance", maxObjClickDistance);
}

std::shared_ptr<GameInfo> GameInfo::Load(const std::string& path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) throw std::runtime_error(path + ": no such text asset");
    auto info = std::make_shared<GameInfo>(engine::json::ReadObject<GameInfo>(asset->text, path));
    info->Check(path);
    return info;
}
