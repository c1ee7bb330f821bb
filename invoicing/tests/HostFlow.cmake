# The invoicing flows' checks include this file; the helpers are shared by
# every area's flows.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
