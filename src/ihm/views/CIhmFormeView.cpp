#include "ihm/views/CIhmFormeView.h"

CIhmFormeView::CIhmFormeView(TYPE_OBJET viewType) : CIhmBaseView(viewType) {}
