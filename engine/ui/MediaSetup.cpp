/*
 * Connects the media layer to the rest of the engine in one call. It first gives the component
 * registry a text name for each media component type, then installs the renderer, hooks the UI's
 * drawing in as a render layer, and finally installs the developer GUI and registers the SDL
 * window backend. A static flag makes later calls return at once.
 */
#include "engine/ui/MediaSetup.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DevGui.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/AutoTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterMedia() {
    static bool done = false;
    // The flag is a plain bool without a lock, so two threads must not make the first call
    // together. It is set before the work starts, so a nested call would return at once as well.
    if (done) return;
    done = true;

    // The string is independent of the C++ class name: renaming a class leaves the registered name
    // as it was, and a new component type needs its own line here to be registered by this
    // function.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AutoTween>("AutoTween");

    Renderer::Install();
    // The lambda captures nothing and calls a static function, so the layer holds no pointer to a
    // UI object that could outlive it.
    Renderer::AddLayer(Renderer::UiLayer, [](RenderTarget& target) { UiSystem::Draw(target); });
    DevGui::Install();
    SdlWindowBackend::Register();
}

}  // namespace engine
