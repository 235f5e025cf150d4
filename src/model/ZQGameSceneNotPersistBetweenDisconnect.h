#pragma once

// Mark of a screen layer whose scene is closed when the application goes to the background. Only
// ever tested with a dynamic cast on the polymorphic layer.
class ZQGameSceneNotPersistBetweenDisconnect {
};
