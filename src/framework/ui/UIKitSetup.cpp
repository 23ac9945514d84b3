/*
 * Fills the engine's component registry with the UI kit's types, each stored under a plain string
 * name. One guarded function does all the work: the first call registers the media types and then
 * the kit's own, and later calls return at once. It creates no objects, so it has to run before
 * anything asks the registry for one of these names.
 */
#include "framework/ui/UIKitSetup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "framework/DebugConsole.h"
#include "framework/OutLog.h"
#include "framework/ui/CloudCreateCtrl.h"
#include "framework/ui/ColorAnimation.h"
#include "framework/ui/CricleImage.h"
#include "framework/ui/DragEventListener.h"
#include "framework/ui/DrawChartLine.h"
#include "framework/ui/FixCountScollPro.h"
#include "framework/ui/FixCountScorll.h"
#include "framework/ui/FlockCtrl.h"
#include "framework/ui/GapHintUI.h"
#include "framework/ui/GustureCapture.h"
#include "framework/ui/HightLinghtMask.h"
#include "framework/ui/IconValueCtrl.h"
#include "framework/ui/LerpNumber.h"
#include "framework/ui/LoadUICtrl.h"
#include "framework/ui/MessageBoxCtrl.h"
#include "framework/ui/MoveByPath.h"
#include "framework/ui/RotationBack.h"
#include "framework/ui/ScaleButton.h"
#include "framework/ui/ScrollRectExtent.h"
#include "framework/ui/SpriteAnimaiton.h"
#include "framework/ui/TextPrint.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIAnimation.h"
#include "framework/ui/UpdatePrefab.h"
#include "framework/ui/WaveAnimation.h"

void RegisterUIKit() {
    // The flag lives as long as the program and is never reset, so the names are registered once
    // per run. It is a plain bool without a lock, so calls belong on one thread.
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that came back in during registration would return at
    // once and not register twice.
    done = true;
    engine::RegisterMedia();
    using engine::ComponentRegistry;
    // The name is a literal, not derived from the class: renaming a class leaves its registered
    // name as it was, and changing the literal cuts off whatever looks the component up by the old
    // spelling.
    ComponentRegistry::Register<LoadUICtrl>("LoadUICtrl");
    ComponentRegistry::Register<GapHintUI>("GapHintUI");
    // Registered without its namespace, so the lookup name is just DebugConsole.
    ComponentRegistry::Register<ClientGame::DebugConsole>("DebugConsole");
    ComponentRegistry::Register<OutLog>("OutLog");
    ComponentRegistry::Register<MessageBoxCtrl>("MessageBoxCtrl");
    ComponentRegistry::Register<TipUIManagerCtrl>("TipUIManagerCtrl");
    ComponentRegistry::Register<IconValueCtrl>("IconValueCtrl");
    ComponentRegistry::Register<ColorAnimation>("ColorAnimation");
    ComponentRegistry::Register<ScaleButton>("ScaleButton");
    ComponentRegistry::Register<TextPrint>("TextPrint");
    ComponentRegistry::Register<ScrollRectExtent>("ScrollRectExtent");
    ComponentRegistry::Register<GustureCapture>("GustureCapture");
    ComponentRegistry::Register<DragEventListener>("DragEventListener");
    ComponentRegistry::Register<SpriteAnimaiton>("SpriteAnimaiton");
    ComponentRegistry::Register<WaveAnimation>("WaveAnimation");
    ComponentRegistry::Register<UpdatePrefab>("UpdatePrefab");
    ComponentRegistry::Register<CricleImage>("CricleImage");
    ComponentRegistry::Register<HightLinghtMask>("HightLinghtMask");
    ComponentRegistry::Register<DrawChartLine>("DrawChartLine");
    ComponentRegistry::Register<CloudCreateCtrl>("CloudCreateCtrl");
    ComponentRegistry::Register<FlockItem>("FlockItem");
    ComponentRegistry::Register<FlockCtrl>("FlockCtrl");
    ComponentRegistry::Register<FishFlockCtrl>("FishFlockCtrl");
    ComponentRegistry::Register<FixCountScorll>("FixCountScorll");
    ComponentRegistry::Register<FixCountScollPro>("FixCountScollPro");
    ComponentRegistry::Register<UIAnimation>("UIAnimation");
    ComponentRegistry::Register<RotationBack>("RotationBack");
    ComponentRegistry::Register<MoveByPath>("MoveByPath");
    ComponentRegistry::Register<LerpNumber>("LerpNumber");
}
