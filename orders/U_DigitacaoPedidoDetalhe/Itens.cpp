// The items of the order on the "&Produtos" tab: the item dataset with its
// cached updates written at once, the defaults of a new item, the checks
// before an item is posted, and the network distribution switch.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

constexpr const char* kSqlItensGravados = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

}  // namespace

double TF_DigitacaoPedidoDetalhe::ArredondaDecimais(int Casas, double Valor) {
  return Arredonda(Casas, Valor);
}

double TF_DigitacaoPedidoDetalhe::TruncaDecimais(int Casas, double Valor) {
  double fator = Casas == 2 ? 100 : 10000;
  return static_cast<double>(static_cast<long long>(Valor * fator)) * (1 / fator);
}

void TF_DigitacaoPedidoDetalhe::ReabreItens() {
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  Q_Item_Pedido->Open();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen(TDataSet& ds) {
  auto formato = [&ds](const char* campo, const char* f) {
    if (TField* c = ds.FindField(campo)) c->DisplayFormat = f;
  };
  formato("DESCONTO", "#,###,###,##0.00");
  formato("VALOR_UNITARIO", "###,##0.0000");
  formato("PRECO_CUSTO", "###,##0.00");
  formato("PESO_ITEM", "###,###0.000");
  formato("QUANTIDADE_ITEM", "###,##0.#");
  formato("VALOR_TOTAL", "#,###,###,##0.00");
  formato("VALOR_TOTAL_GERAL_PEDIDO", "###,##0.00");
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(TDataSet&) {
  if (Txt(MainTable, "SITUACAO_SINTEGRA") == "B")
    Recusa("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz", mtError);
  if (Lista()->vExibirQtdeNegociadaMixProduto && Num(MainTable, "QUANTIDADE_PREVISTA") <= 0)
    Recusa(
        "Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada "
        "por Pedido (Mix de Produtos) e não foi informado a Quantidade Prevista!",
        mtError);
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(TDataSet& ds) {
  TF_DigitacaoPedido* lista = Lista();
  ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")
      ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_ITEM_PEDIDO"));
  ds.FieldByName("SEQUENCIAL_PEDIDO")
      ->SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  ds.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
  ds.FieldByName("DESCONTO")->SetAsFloat(0);
  ds.FieldByName("MODO_EMBARQUE")
      ->SetAsString(lista->ProcessoSimplificadoExpedicaoManual == 1 || pnlNotaDevolucao->Visible()
                        ? "B"
                        : "L");
  ds.FieldByName("PRECO_CUSTO")->SetAsFloat(0);
  ds.FieldByName("DESATIVAR_CONTRATO")->SetAsFloat(0);
  ds.FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")
      ->SetAsFloat(lista->vCalculoFaturamento == "METODO_J" ? 1 : 0);
  Q_Credito_Cliente->Close();
  AtualizaSituacaoCredito();
}

// The checks an item passes before it is posted: the number of items, the
// quantity, and the limits of the client for the value it adds.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(TDataSet& ds) {
  const bool inserindo = ds.State() == dsInsert;
  if (inserindo ||
      Num(&ds, "VALOR_TOTAL") != ValorOuZero(ds.FieldByName("VALOR_TOTAL")->OldValue()))
    vExecutouAtualizacaoLimiteCredCliente = false;
  if (limite_itens_pedido > 0 && inserindo &&
      limite_itens_pedido <=
          ValorOuZero(Valor(
              kSqlItensGravados,
              {{"SEQUENCIAL_PEDIDO", MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}})))
    Recusa("Quantidade de itens maior que a quantidade permitida.");
  if (Num(&ds, "QUANTIDADE") <= 0)
    Recusa("Valor inválido para o campo quantidade.\rValor informado: " + Txt(&ds, "QUANTIDADE"));
  double novo = Num(&ds, "VALOR_TOTAL");
  double acrescimo = ArredondaDecimais(
      2, inserindo ? novo : novo - ValorOuZero(ds.FieldByName("VALOR_TOTAL")->OldValue()));
  if (inserindo || acrescimo > 0) {
    auto recusa = [](const char* texto) {
      Application().MessageBox(texto, ".:: Advertência ::.", MB_ICONWARNING);
      Abort();
    };
    if (UltrapassouLimiteCredito(true, acrescimo))
      recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    if (Txt(Q_Cliente, "TIPO_LIMITE_PEDIDO") == "D") {
      if (UltrapassouLimiteDia(acrescimo))
        recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    } else if (UltrapassouLimitePedido(acrescimo)) {
      recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    }
  }
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(Num(MainTable, "VALOR_TOTAL") + acrescimo);
  if (Txt(&ds, "TIPO_UNIDADE_MEDIDA") == "KG")
    ds.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
  if (Txt(&ds, "TIPO_UNIDADE_MEDIDA") == "UN")
    ds.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(TDataSet&) {
  Q_Item_Pedido->ApplyUpdates();
  vExecutouAtualizacaoLimiteCredCliente = false;
  HabilitaCondicaoPagamento();
  AtualizaSituacaoCredito();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(TDataSet& ds) {
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("VALOR_TOTAL")
      ->SetAsFloat(Num(MainTable, "VALOR_TOTAL") - Num(&ds, "VALOR_TOTAL"));
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(TDataSet&) {
  Q_Item_Pedido->ApplyUpdates();
  HabilitaCondicaoPagamento();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaSituacaoCredito();
}

// The item form of the order comes in a later release of this screen.
void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(TObject*) {
  TelaIndisponivel("TF_DigitacaoPedidoDetalheProduto");
}
void TF_DigitacaoPedidoDetalhe::B_AlteraClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  TelaIndisponivel("TF_DigitacaoPedidoDetalheProduto");
}
void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  TelaIndisponivel("TF_DigitacaoPedidoDetalheProduto");
}

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(TObject*) {
  if (!Lista()->vExibirQtdeNegociadaMixProduto) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  double total = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()
                     ? Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM")
                     : 0;
  double resta = Arredonda(0, Num(MainTable, "QUANTIDADE_PREVISTA") - total);
  MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(resta < 0 ? 0 : resta);
  QuantidadePrevista_OK = Num(MainTable, "QUANTIDADE_PREVISTA") > 0;
}

void TF_DigitacaoPedidoDetalhe::btnCalcularClick(TObject*) {}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(TObject*) {
  if (!ckbDistribuicaoRede->Enabled()) return;
  if (EmEdicao(MainTable))
    MainTable->FieldByName("DISTRIBUICAO_REDE")->SetAsFloat(ckbDistribuicaoRede->Checked() ? 1 : 0);
  tabDistribuicaoRede->TabVisible = ckbDistribuicaoRede->Checked();
}

// The stores' grid of the distribution comes with the store picker.
void TF_DigitacaoPedidoDetalhe::MontaGridDistribuicaoRede() {}

}  // namespace vorta
