#pragma once

namespace fletchwold {

/// The tutorial battle's hint "Prefabs/TutGroup": a hand that drags from a point over the battlefield
/// down and to the left, the way a first shot at the nearest enemies is drawn, with a line behind it and
/// a caption over it. Made under the battle screen's canvas; registers the second lesson's template too.
class TutorialHintTemplate {
  public:
    static constexpr const char* PATH = "Prefabs/TutGroup";
    static void Register();
};

}  // namespace fletchwold
