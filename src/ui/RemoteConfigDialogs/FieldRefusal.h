#pragma once

class QString;
class QWidget;

// A refused value in a configuration page: the field takes the focus and the reason shows
// as a tool tip over the field's top left corner. The page with the field is in front
// already (the caller brings it).
void RefuseField(QWidget* field, const QString& reason);
