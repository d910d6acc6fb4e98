/*
 * Makes the run's lasting shell services, each behind a check of its own instance handle, so a
 * repeated call adds only what is absent.
 */
#include "scenes/shell_services.hpp"

#include "engine/object/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/skins.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/google_firebase.hpp"
#include "shell/services/skin_config_data.hpp"

namespace scenes {

void addShellServices(engine::Scene& scene) {
    if (!AdmobDlg::_instance.get()) scene.create("AdmobDlg").addComponent<AdmobDlg>();

    // The skin templates are built under the same check as the catalogue, so they are made once
    // and together with it.
    if (!skinConfigData::instance.get()) {
        auto& catalogue = scene.create("skinConfigData").addComponent<skinConfigData>();
        // The field is written through the returned pointer without a test, so each key in the
        // skin list needs a matching field in the catalogue.
        for (const SkinLook& look : skinLooks())
            *catalogue.templateField(look.key) =
                engine::Ref<engine::GameObject>(buildSkinTemplate(scene, look));
    }

    if (!GoogleFirebase::_instance.get()) scene.create("GoogleFirebase").addComponent<GoogleFirebase>();
}

}  // namespace scenes
