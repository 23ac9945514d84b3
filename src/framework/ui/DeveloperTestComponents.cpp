/*
 * Small scene components that exercise the scheduler, tasks, line drawing and camera fitting.
 * GlTest and OderTest hand functions to the scheduler and go on when these run, while CameraTest
 * polls the screen size each Update. GlTest reads the developer switch in Start alone, so turning
 * it on later does not wake an instance that has already started.
 */
#include "framework/ui/DeveloperTestComponents.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "framework/SchudleManger.h"
#include "framework/ui/DeveloperTools.h"
#include "framework/ui/SuperGird.h"

void GlTest::Start() {
    if (!DeveloperTools::enabled) return;
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [this] {
                                               myGeirds.clear();
                                               for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
                                                   for (SuperGirdBase* grid : root->GetComponentsInChildren<SuperGirdBase>(true))
                                                       myGeirds.emplace_back(grid);
                                               collected = true;
                                           },
                                           this),
                                       0.2f);
}

void GlTest::LateUpdate() {
    if (!collected) return;
    // The grids are collected once, so one may have been destroyed since; its handle then gives
    // null and is passed over.
    for (auto& ref : myGeirds)
        if (auto* grid = ref.Get()) grid->DrawGrid(engine::Color(0, 0, 1, 1));
}

void LinRenderTest::Start() {
    if (!DeveloperTools::enabled) return;
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    engine::Vector3 at = transform().position();
    line->SetPositions({at + engine::Vector3(0, 0, -0.1f), at + engine::Vector3(1, 1, -0.1f)});
}

CTask OderTest::DoSomeThing() {
    CTask task;
    // The task goes back to the caller unfinished; the scheduled function finishes it through its
    // captured copy.
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function([task] { task.Finish(); }, this), 5);
    return task;
}

void OderTest::DealyDebug() {
    if (!DeveloperTools::enabled) return;
    engine::Console::Log("DealyDebug start");
    DoSomeThing().GetAwaiter().OnCompleted([] { engine::Console::Log("DealyDebug"); });
}

void CameraTest::Start() {
    auto* camera = GetComponent<engine::Camera>();
    m_Camera = engine::Ref<engine::Camera>(camera);
    // Each later fit starts from this first size, so repeated screen changes do not add up.
    if (camera) m_CameraOldorthographicSize = camera->orthographicSize;
}

void CameraTest::Update() {
    auto* camera = m_Camera.Get();
    if (!DeveloperTools::enabled || !camera) return;
    auto width = static_cast<float>(engine::Screen::width);
    auto height = static_cast<float>(engine::Screen::height);
    // The stored size starts at 0 x 0, so the first Update with a real screen size does a fit.
    if (width == m_OldScreenWidth && height == m_OldScreenHeight) return;
    m_OldScreenWidth = width;
    m_OldScreenHeight = height;
    if (height <= 0) return;
    float aspect = width / height;
    float reference = m_RefenceWidth / m_RefenceHeight;
    // A screen narrower than the reference gets a larger size, which keeps the reference width in
    // view: at 1000 x 750 the aspect is 1.333 against 1.779, so a size of 5 becomes about 6.67.
    camera->orthographicSize = aspect > reference ? m_CameraOldorthographicSize : m_CameraOldorthographicSize * reference / aspect;
}
