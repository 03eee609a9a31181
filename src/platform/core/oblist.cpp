/*
 * Defines both lists' runtime records and creators, so FromName finds them.
 */
#include "platform/core/oblist.h"

IMPLEMENT_DYNCREATE(CObList, CObject)
IMPLEMENT_DYNCREATE(CPtrList, CObject)
