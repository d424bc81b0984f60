#include "game/data/GameInfo.h"

#include <stdexcept>

#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

const engine::json::FieldTable<GameInfo>& GameInfo::Fields() {
    using R = GameInfo;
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

std::shared_ptr<GameInfo> GameInfo::Load(const std::string& path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) throw std::runtime_error(path + ": no such text asset");
    return std::make_shared<GameInfo>(engine::json::ReadObject<GameInfo>(asset->text, path));
}
