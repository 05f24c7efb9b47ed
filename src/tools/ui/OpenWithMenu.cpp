/*
 * Rebuilds one menu action from the current model, as a plain command or as the owner of a
 * submenu. What an earlier call left on the action is removed first, so the function can run again
 * on the same action.
 */
#include "tools/ui/OpenWithMenu.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/MessageTranslation.h"
#include "platform/qt/QtText.h"
#include "tools/OpenWithMenu.h"

namespace duovex {

void BuildOpenWithMenu(QAction* entry, bool withPlugins,
                       const std::function<void(const QString& caption)>& handler) {
  QMenu* old = entry->menu();
  entry->setMenu(nullptr);
  // The object name marks a submenu made here; another menu is only detached.
  if (old && old->objectName() == "OpenWithSubmenu") old->deleteLater();
  // Without this, a second call would leave the first handler connected and run both.
  QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
  const TOpenWithMenu model = OpenWithMenuModel(withPlugins);
  // The handler is given the engine's caption, whatever language the entry shows.
  const QString caption = ToQString(model.Caption);
  entry->setText(TranslateMessage(caption));
  entry->setVisible(model.Visible);
  if (!model.Visible) return;
  if (model.IsCommand) {
    QObject::connect(entry, &QAction::triggered, entry, [caption, handler] { handler(caption); });
    return;
  }
  auto* menu = new QMenu();
  menu->setObjectName("OpenWithSubmenu");
  // QAction::setMenu takes no ownership and the menu has no parent, so it is deleted when the
  // entry goes.
  QObject::connect(entry, &QObject::destroyed, menu, &QObject::deleteLater);
  for (const std::string& item : model.Items) {
    QAction* action = menu->addAction(ToQString(item));
    QObject::connect(action, &QAction::triggered, action,
                     [action, handler] { handler(action->text()); });
  }
  entry->setMenu(menu);
}

}  // namespace duovex
