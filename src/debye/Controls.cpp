/*
 * Creates two named menu actions, still without text, under one parent.
 */
#include "debye/Controls.h"

#include <QAction>
#include <QWidget>

namespace debye {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    // A second call replaces these pointers; the earlier actions live on under the parent.
    c.mnuSWsub = new QAction(parent);
    c.mnuSWsub->setObjectName("mnuSWsub");
    c.mnuDebyeRecursion = new QAction(parent);
    c.mnuDebyeRecursion->setObjectName("mnuDebyeRecursion");
}

}  // namespace debye
