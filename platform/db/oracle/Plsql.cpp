#include "platform/db/oracle/Plsql.h"
