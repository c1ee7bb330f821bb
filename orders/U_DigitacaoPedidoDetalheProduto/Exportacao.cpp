// The export data of an item: the drawback number and, for an indirect
// export, the incoming notes the goods come from, whose quantities must add
// up to the item's before it is saved.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

constexpr const char* kSqlCategoriaExportacao = R"sql(
SELECT /*PRG#270*/ SUB_OPERACAO, NVL(VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA
  FROM VORTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// The average weight of one unit of the stored item.
constexpr const char* kSqlPesoMedioItem = R"sql(
SELECT /*PRG#270*/ NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) PESO
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
)sql";

constexpr const char* kSqlQuantidadeExportada = R"sql(
SELECT /*PRG#270*/ ROUND(NVL(SUM(QUANTIDADE_EXPORTADA), 0), 3)
  FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

double PesoMedioGravado(TQuery* item) {
  return ValorOuZero(Valor(
      kSqlPesoMedioItem,
      {{"SEQUENCIAL_ITEM_PEDIDO", item->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant()}}));
}

// The units of a unit item: what it shipped once shipped, else what it orders.
double Unidades(TQuery* item) {
  TField* unidades = item->FieldByName("QUANTIDADE_ITEM");
  return Num(item, "EXPEDIDO_ITEM") == 1 && !unidades->IsNull() ? Num(item, "QUANTIDADE_ITEM")
                                                                : Num(item, "QUANTIDADE");
}

// The text of the difference between the notes linked and the item, empty
// when they add up (or when there is nothing to check).
std::string DiferencaExportada(TF_DigitacaoPedidoDetalheProduto& f) {
  TQuery* it = f.MainTable;
  if (!f.tabExportacao->TabVisible || !f.gbNotasExportacao->Visible() ||
      Num(f.Pedido(), "FECHADO") != 0)
    return "";
  // The item's own unit, not the radio's: after "Sair" gave the changes up
  // the item reads as the grid lists it ("KG", "UN"), which the radio
  // does not show.
  const std::string tipo = Txt(it, "TIPO_UNIDADE_MEDIDA");
  const bool unidade = tipo != "P" && tipo != "KG";
  double media = Num(it, "PESO_MEDIO");
  if (unidade && media == 0) media = PesoMedioGravado(it);
  const double quantidade = Arredonda(3, unidade ? Unidades(it) * media : Num(it, "QUANTIDADE"));
  const double vinculada = ValorOuZero(
      Valor(kSqlQuantidadeExportada,
            {{"SEQUENCIAL_ITEM_PEDIDO", it->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant()}}));
  const double diferenca = vinculada - quantidade;
  if (diferenca == 0) return "";
  return std::string(
             diferenca > 0
                 ? "Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item do Pedido! Quantidade exportada:"
                 : "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item do Pedido! Quantidade exportada:") +
         FloatToStr(vinculada) + ", Quantidade do pedido:" + FloatToStr(quantidade) +
         ".  Por Favor verifique!";
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::ReabreExportacao() {
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant());
  Q_ItemPedidoExportacao->Open();
}

void TF_DigitacaoPedidoDetalheProduto::ConfiguraExportacao() {
  tabExportacao->TabVisible = false;
  gbNotasExportacao->SetVisible(false);
  if (!MainTable || ValorOuZero(ValorConfiguracao("UTILIZA_EXPORTACAO")) != 0) return;
  Owned<TQuery> c =
      AbreQuery(kSqlCategoriaExportacao,
                {{"SEQUENCIAL_CATEGORIA_PEDIDO",
                  Pedido()->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsVariant()}});
  if (c->IsEmpty() || Txt(c.get(), "SUB_OPERACAO") != "EXP") return;
  tabExportacao->TabVisible = true;
  if (Num(c.get(), "VENDA_EXPORTACAO_INDIRETA") != 1) return;
  gbNotasExportacao->SetVisible(true);
  ReabreExportacao();
  // Goods of an indirect export are loaded by hand.
  if (EmEdicao(MainTable) && Txt(MainTable, "MODO_EMBARQUE") != "B")
    MainTable->FieldByName("MODO_EMBARQUE")->SetAsString("B");
  rgModoEmbarque->SetEnabled(false);
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaQuantidadeExportacao() {
  TQuery* it = MainTable;
  if (!it || !tabExportacao->TabVisible) return;
  if (rgTipoUnidadeMedida->ItemIndex() == 1) {
    lblQuantidadeExportacao->Caption = "Quilos";
    lblValorQuantidadeExportacao->Caption = FloatToStr(Num(it, "QUANTIDADE"));
    return;
  }
  lblQuantidadeExportacao->Caption = "Unidade";
  double media = Num(it, "PESO_MEDIO");
  const std::string tipo = Txt(it, "TIPO_UNIDADE_MEDIDA");
  if ((tipo == "U" || tipo == "UN") && media == 0) {
    if (EmEdicao(it)) GravaItemEVoltaEdicao();
    it->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
    media = PesoMedioGravado(it);
  }
  lblValorQuantidadeExportacao->Caption = FloatToStr(Unidades(it) * media);
}

void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() {
  const std::string diferenca = DiferencaExportada(*this);
  if (diferenca.empty()) return;
  MessageDlg(diferenca, mtError, {mbOK}, 0);
  FocaEditAposMensagem();
  Abort();
}

// An item of an open order whose notes do not add up to its quantity keeps
// the clerk in the form, as a save would. "Sair" has given the item's
// changes up, and for a new item moved the cursor back to another one: the
// item checked is the one the form was opened on, as stored, and a new item
// that was never saved has no notes to add up.
bool TF_DigitacaoPedidoDetalheProduto::ExportacaoFecha(bool Saindo) {
  TQuery* it = MainTable;
  if (Saindo && it) {
    if (itemAoSair_.IsNull() || !it->Active() || !it->Locate("SEQUENCIAL_ITEM_PEDIDO", itemAoSair_))
      return true;
  }
  const std::string diferenca = DiferencaExportada(*this);
  if (diferenca.empty()) return true;
  MessageDlg(diferenca, mtError, {mbOK}, 0);
  // The clerk stays on his item, to correct it.
  if (Saindo && !EmEdicao(it)) {
    it->Edit();
    TipoUnidadeParaEdicao();
  }
  FocaEditAposMensagem();
  return false;
}

void TF_DigitacaoPedidoDetalheProduto::btnIncluiExportacaoClick(TObject*) {
  if (EmEdicao(MainTable)) GravaItemEVoltaEdicao();
  ReabreExportacao();
  F_Exportacao->NovoRegistro(Q_ItemPedidoExportacao);
  ReabreExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::btnAlteraExportacaoClick(TObject*) {
  if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
  const Variant linha =
      Q_ItemPedidoExportacao->FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")->AsVariant();
  if (EmEdicao(MainTable)) GravaItemEVoltaEdicao();
  ReabreExportacao();
  Q_ItemPedidoExportacao->Locate("ID_ITEM_PEDIDO_EXPORTACAO", linha);
  F_Exportacao->AlteraRegistro(Q_ItemPedidoExportacao);
  ReabreExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiExportacaoClick(TObject*) {
  if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
  const Variant linha =
      Q_ItemPedidoExportacao->FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")->AsVariant();
  if (EmEdicao(MainTable)) GravaItemEVoltaEdicao();
  ReabreExportacao();
  Q_ItemPedidoExportacao->Locate("ID_ITEM_PEDIDO_EXPORTACAO", linha);
  F_Exportacao->ExcluiRegistro(Q_ItemPedidoExportacao);
  ReabreExportacao();
}

}  // namespace vorta
