#include <gtest/gtest.h>

#include "frame/tests/FrameTest.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"

namespace vorta {
namespace {

TEST_F(FrameTest, Placeholder) {}

}  // namespace
}  // namespace vorta
