// A re-invoicing order (origin "BO") takes the goods of its occurrence
// bulletin still to be invoiced again, each product once, and a kit item
// can be replaced by its components. Each item is written at once, on its
// own; the order's total goes with its next save.
#include <memory>

#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_RefaturamentoPedido.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace pedido_detalhe {

// One row per product and price of the bulletin's goods for the order's
// client (or for no client in particular).
const char* const kSqlBoletimItens = R"sql(
SELECT /*PRG# 8339*/ BI.SEQUENCIAL_PRODUTO,
       SUM(NVL(BI.PESO, 0)) PESO_BO,
       SUM(NVL(BI.QUANTIDADE, 0)) QUANTIDADE_BO,
       NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA_BO,
       NVL(IP.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,
       IP.VALOR_UNITARIO, IP.VALOR_UNITARIO_TABELA, IP.UNIDADE_MEDIDA_FATURAMENTO,
       IP.VALOR_UNITARIO_FATURAMENTO, IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.QUANTIDADE_FATURAMENTO,
       IP.MODO_EMBARQUE,
       NVL(PA.RASTREABILIDADE_REFATURAMENTO, 0) RASTREABILIDADE_REFATURAMENTO,
       BI.CLIENTE_DESTINO_REFATURAMENTO,
       VORTA_VEN.PESO_BRUTO_PRODUTO(BI.SEQUENCIAL_PRODUTO, SUM(NVL(BI.PESO, 0)), 0,
                                    SUM(NVL(BI.QUANTIDADE, 0))) QUANTIDADE_PESO_BRUTO_BO,
       SUM(NVL(BI.PESO, 0)) * NVL(IP.VALOR_UNITARIO, 0) VALOR_TOTAL_BO,
       B.OPERACAO, B.TIPO_REFATURAMENTO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, VORTA_VEN.BOLETIM_OCORRENCIA_DEV B,
       VORTA_VEN.PRODUTO PR, VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA M, VORTA_VEN.PARAMETROS PA,
       VORTA_VEN.ITEM_PEDIDO IP
 WHERE BI.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND B.ID_BOLETIM_OCORRENCIA_DEV = BI.ID_BOLETIM_OCORRENCIA_DEV
   AND PR.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
   AND M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = BI.CODIGO_MOTIVO_DEVOLUCAO_VENDA
   AND PA.CODIGO_EMPRESA = B.CODIGO_EMPRESA
   AND IP.SEQUENCIAL_ITEM_PEDIDO(+) = BI.SEQUENCIAL_ITEM_PEDIDO
   AND (BI.CLIENTE_DESTINO_REFATURAMENTO = :CLIENTE_REFATURAMENTO
        OR BI.CLIENTE_DESTINO_REFATURAMENTO IS NULL)
 GROUP BY BI.SEQUENCIAL_PRODUTO, NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG'),
          NVL(IP.TIPO_UNIDADE_MEDIDA, 'P'), IP.VALOR_UNITARIO, IP.VALOR_UNITARIO_TABELA,
          IP.UNIDADE_MEDIDA_FATURAMENTO, IP.VALOR_UNITARIO_FATURAMENTO,
          IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.QUANTIDADE_FATURAMENTO, IP.MODO_EMBARQUE,
          NVL(PA.RASTREABILIDADE_REFATURAMENTO, 0), BI.CLIENTE_DESTINO_REFATURAMENTO,
          B.OPERACAO, B.TIPO_REFATURAMENTO
 ORDER BY BI.SEQUENCIAL_PRODUTO
)sql";

// Direct components only, one level down: a component that is itself a kit is not broken up
// further. An empty result means the product is no kit, and b_ComposicaoClick then leaves the item
// alone.
const char* const kSqlComposicao = R"sql(
SELECT /*PRG# 8339*/ SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE
  FROM VORTA_VEN.COMPOSICAO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY SEQUENCIAL_PRODUTO_FILHO
)sql";

}  // namespace pedido_detalhe

namespace {

constexpr const char* kSqlPermiteCarregar = R"sql(
SELECT /*PRG #270*/ PERMITE_CARREGAR_PRODUCAO_DIA FROM VORTA_VEN.PRODUTO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// Any row found means the product is already on the order. This lookup is what keeps a product
// from being added twice, both within one run and when the button is pressed again.
constexpr const char* kSqlItemDoProduto = R"sql(
SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// The item is taken as shipped; its shipped quantity is whole, halves away
// from zero.
constexpr const char* kSqlIncluiItemRefaturamento = R"sql(
INSERT INTO VORTA_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
   TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,
   UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO,
   SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO,
   QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO)
VALUES
  (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,
   :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1,
   :UNIDADE_MEDIDA_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO,
   :SEQUENCIAL_PRODUTO_FATURAMENTO, :VALOR_UNITARIO_TABELA,
   ROUND(ROUND(:QUANTIDADE_EXPEDIDO) + 0.499), :QUANTIDADE_PESO,
   :QUANTIDADE_PESO_BRUTO, :TRAVA_QTDE_ITEM_REFATURADO)
)sql";

// Goes straight to the table, not through MainTable, so the record held by the screen does not
// take part in it.
constexpr const char* kSqlPedidoExpedido = R"sql(
UPDATE /*PRG #270*/ VORTA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Components enter with quantity and unit price 0, so they add nothing to the order's value and
// need no limit check here. The key comes from the sequence inside the statement, while the
// bulletin's items get theirs from ProximoSequencial before the insert.
constexpr const char* kSqlIncluiComponente = R"sql(
INSERT INTO VORTA_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
   TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)
VALUES
  (VORTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, 0, 0,
   :TIPO_UNIDADE_MEDIDA, 'B', :PERMITE_CARREGAR_PRODUCAO_DIA)
)sql";

// The limits an item added from the bulletin must keep.
const char* const kPassouCredito = "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !";
const char* const kPassouPedido = "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !";
const char* const kPassouDia = "Valor do Pedido Ultrapassou o limite por Dia do Cliente !";

}  // namespace

// Ties this screen to the re-invoicing helper through three handlers, so the rest of the class
// needs only the Boletim member. The handlers share ownership of the helper, which lives as long
// as one of them is kept. The datasets are held as plain pointers: they must outlive the handlers.
void TF_DigitacaoPedidoDetalhe::LigaBoletim(TDataSet* RegistroBoletim, TDataSet* RomaneioVeiculo,
                                            bool LiberaPendencia) {
  auto refaturamento = std::make_shared<TRefaturamentoPedido>();
  refaturamento->Boletim = RegistroBoletim;
  refaturamento->RomaneioVeiculo = RomaneioVeiculo;
  refaturamento->LiberaPendencia = LiberaPendencia;
  // A starting value; RecebePedido replaces it with the order each time GravaPedidoBoletim hands
  // one over.
  refaturamento->Pedido = MainTable;
  Boletim.IdBoletimOcorrenciaDev =
      ValorOuZero(RegistroBoletim->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value());
  Boletim.RecebePedido = [refaturamento](TDataSet* pedido) { refaturamento->Pedido = pedido; };
  Boletim.GeraRomaneioRefaturamento = [refaturamento](double pedido, double boletim) {
    refaturamento->GeraRomaneioRefaturamento(pedido, boletim);
  };
  Boletim.DesfazRefaturamento = [refaturamento](double pedido) {
    refaturamento->DesfazRefaturamento(pedido);
  };
}

// Saves the order and hands it back to the bulletin's screen, in edit.
void TF_DigitacaoPedidoDetalhe::GravaPedidoBoletim() {
  // The save comes first, so the handler receives an order already stored. The return to edit
  // comes last and matters to B_AdicionaItensClick, which saves and generates the shipping list
  // only when it finds the order in edit.
  Grava();
  if (Boletim.RecebePedido) Boletim.RecebePedido(MainTable);
  if (!EmEdicao(MainTable)) MainTable->Edit();
}

// Tells whether an item of this value may be added and, if so, adds the value to the order's total
// in the edit buffer. Because of that second effect it must be called just once per item. With a
// total of 900.00, an item of 60.00 that passes leaves 960.00 for the next item to start from. A
// refusal shows its message and leaves the total unchanged.
bool TF_DigitacaoPedidoDetalhe::RespeitaLimitesItemBoletim(double valor) {
  // An item without a price, or with a zero one, uses up no limit: it passes without a query and
  // without touching the total.
  if (valor <= 0) return true;
  TQuery* p = MainTable;
  // Reopened for each item with the order's own client and company, since the kind of limit is
  // read from this row just below.
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")
      .SetValue(p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsVariant());
  Q_Cliente->ParamByName("CODIGO_EMPRESA").SetValue(p->FieldByName("CODIGO_EMPRESA")->AsVariant());
  Q_Cliente->Open();
  // Stays null while the limits are kept. Credit is tested first, and if it is exceeded the other
  // limit is not looked at. Otherwise just one more test runs: the daily limit when
  // TIPO_LIMITE_PEDIDO is "D", the limit per order for any other value.
  const char* recusa = nullptr;
  // The grid's current item is not the one added: no limit is written into it.
  if (UltrapassouLimiteCredito(false, valor))
    recusa = kPassouCredito;
  else if (Txt(Q_Cliente, "TIPO_LIMITE_PEDIDO") != "D" ? UltrapassouLimitePedido(valor)
                                                       : UltrapassouLimiteDia(valor))
    recusa = Txt(Q_Cliente, "TIPO_LIMITE_PEDIDO") != "D" ? kPassouPedido : kPassouDia;
  if (recusa) {
    Application().MessageBox(recusa, ".:: Advertência ::.", MB_ICONWARNING);
    return false;
  }
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("VALOR_TOTAL")->SetAsFloat(Num(p, "VALOR_TOTAL") + valor);
  return true;
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick(TObject*) {
  if (!B_AdicionaItens->Enabled()) return;
  TQuery* p = MainTable;
  const double boletim = Boletim.IdBoletimOcorrenciaDev;
  // An order not in edit skips the save and the shipping list and goes straight on to the client
  // check and the items.
  if (EmEdicao(p)) {
    GravaPedidoBoletim();
    // Read after the save, so that it is the key of the stored order.
    const double pedido = Num(p, "SEQUENCIAL_PEDIDO");
    if (Boletim.GeraRomaneioRefaturamento) {
      try {
        Boletim.GeraRomaneioRefaturamento(pedido, boletim);
      } catch (const std::exception& e) {
        // The undo runs before the message, so the database is not left half done while the box
        // waits for the user.
        if (Boletim.DesfazRefaturamento) Boletim.DesfazRefaturamento(pedido);
        MessageDlg(std::string("Não foi possível incluir o pedido. \r") + e.what(), mtError, {mbOK},
                   0);
        // The order, its items and its link are gone: the screen must not
        // offer to save a record that no longer exists.
        if (EmEdicao(p)) p->Cancel();
        // Set before Close, so that whatever runs during the closing can already see it.
        pedidoDesfeito = true;
        Close();
        return;
      }
    }
  }
  const std::string sintegra = Txt(p, "SITUACAO_SINTEGRA");
  // No return follows: a blocked client is stopped here only because Recusa does not come back.
  if (sintegra == "B")
    Recusa("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz.", mtError);
  // Any answer but Yes leaves without adding items, though the order saved above stays saved. Yes
  // turns "N" into "F", so the question is not asked again for this order once the change is kept;
  // it is stored with the next save.
  if (sintegra == "N") {
    if (Application().MessageBox(
            "Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\rObs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.",
            "", MB_ICONQUESTION | MB_YESNO) != IDYES)
      return;
    if (!EmEdicao(p)) p->Edit();
    p->FieldByName("SITUACAO_SINTEGRA")->SetAsString("F");
  }

  const Variant pedido = p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant();
  TQuery* bo = Q_boletim_ocorrencia_dev_item;
  bo->Close();
  bo->ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetValue(Variant(boletim));
  bo->ParamByName("CLIENTE_REFATURAMENTO").SetValue(p->FieldByName("CODIGO_CLIENTE")->AsVariant());
  bo->Open();
  bool encerrada = false;
  try {
    // The query gives one row per product and price, so a product can come up more than once. If
    // product 10 has rows at 5.00 and 6.00, the first one inserted wins and the other is skipped
    // by the lookup below. A row skipped for lack of quantity inserts nothing, so the next row of
    // that product is still tried.
    for (bo->First(); !bo->Eof() && !encerrada; bo->Next()) {
      const Variant produto = bo->FieldByName("SEQUENCIAL_PRODUTO")->AsVariant();
      const Variant permite = Valor(kSqlPermiteCarregar, {{"SEQUENCIAL_PRODUTO", produto}});
      bool noPedido = false;
      try {
        noPedido = !Valor(kSqlItemDoProduto,
                          {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", produto}})
                        .IsNull();
      } catch (const std::exception&) {
        noPedido = false;
      }
      if (noPedido) continue;
      // The procedure, not the sums of the query, decides how much is still to be invoiced again.
      // It is asked per product and destination client, and gives back units, net weight and gross
      // weight.
      TStoredProc* sp = spQuantidadeRefaturar;
      sp->ParamByName("p_id_boletim_ocorrencia").SetValue(Variant(boletim));
      sp->ParamByName("p_sequencial_produto").SetValue(produto);
      sp->ParamByName("p_sequencial_pedido_refatura").SetValue(Variant(0));
      sp->ParamByName("p_cliente_destino")
          .SetValue(bo->FieldByName("CLIENTE_DESTINO_REFATURAMENTO")->AsVariant());
      sp->ExecProc();
      const double quantidade = ValorOuZero(sp->ParamByName("p_quantidade_refaturar").Value());
      const double peso = ValorOuZero(sp->ParamByName("p_peso_refaturar").Value());
      const Variant bruto = sp->ParamByName("p_qtde_peso_bruto_refatura").Value();
      // Both must be above zero: a product with units left but no weight is skipped too.
      if (quantidade <= 0 || peso <= 0) continue;

      const std::string tipo = Txt(bo, "TIPO_UNIDADE_MEDIDA");
      // Type "P" is sold by weight, any other by units. With 12.5 of weight, 3 units and a price
      // of 4.00, "P" gives quantity 12.5 and value 50.00; another type gives 3 and 12.00. The
      // query supplies "P" when the bulletin's row has no order item.
      const double qtdItem = tipo == "P" ? peso : quantidade;
      const std::string modo = Txt(bo, "MODO_EMBARQUE");
      // Decides four columns of the insert together. When true, the item goes in with mode "L",
      // shipped quantity and weight 0, and its quantity locked. When false, it goes in with mode
      // "B", the quantities from the procedure and no lock. An original mode "B" gives false even
      // with the parameter on.
      const bool rastreia = Num(bo, "RASTREABILIDADE_REFATURAMENTO") != 0 && modo != "B";
      // Stays null when the original item had no invoicing quantity. Otherwise that old figure
      // serves only as a sign, and the value comes from the bulletin: its weight for "KG", its
      // units for any other measure.
      Variant faturamento;
      if (!bo->FieldByName("QUANTIDADE_FATURAMENTO")->IsNull())
        faturamento = bo->FieldByName(Txt(bo, "CODIGO_UNIDADE_MEDIDA_BO") != "KG" ? "QUANTIDADE_BO"
                                                                                  : "PESO_BO")
                          ->AsVariant();
      // Rounded to two decimals for the limits and the order's total; the insert gets the quantity
      // and the unit price as they are.
      const double valor =
          ArredondaDecimais(2, qtdItem * ValorOuZero(bo->FieldByName("VALOR_UNITARIO")->Value()));
      // Must come before the insert, which is written at once. A refusal ends the whole run, not
      // just this item: those already inserted stay, and the steps after the loop still run.
      if (!RespeitaLimitesItemBoletim(valor)) {
        encerrada = true;
        break;
      }
      Executa(kSqlIncluiItemRefaturamento,
              {{"SEQUENCIAL_ITEM_PEDIDO", Variant(ProximoSequencial("VORTA_VEN.SQ_ITEM_PEDIDO"))},
               {"SEQUENCIAL_PEDIDO", pedido},
               {"SEQUENCIAL_PRODUTO", produto},
               {"QUANTIDADE", Variant(qtdItem)},
               {"VALOR_UNITARIO", bo->FieldByName("VALOR_UNITARIO")->AsVariant()},
               {"TIPO_UNIDADE_MEDIDA", Variant(tipo)},
               {"MODO_EMBARQUE", Variant(rastreia ? "L" : "B")},
               {"PERMITE_CARREGAR_PRODUCAO_DIA", permite},
               {"UNIDADE_MEDIDA_FATURAMENTO",
                bo->FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->AsVariant()},
               {"VALOR_UNITARIO_FATURAMENTO",
                bo->FieldByName("VALOR_UNITARIO_FATURAMENTO")->AsVariant()},
               {"QUANTIDADE_FATURAMENTO", faturamento},
               {"SEQUENCIAL_PRODUTO_FATURAMENTO",
                bo->FieldByName("SEQUENCIAL_PRODUTO_FATURAMENTO")->AsVariant()},
               {"VALOR_UNITARIO_TABELA", bo->FieldByName("VALOR_UNITARIO_TABELA")->AsVariant()},
               {"QUANTIDADE_EXPEDIDO", Variant(rastreia ? 0.0 : quantidade)},
               {"QUANTIDADE_PESO", Variant(rastreia ? 0.0 : peso)},
               {"QUANTIDADE_PESO_BRUTO", bruto},
               {"TRAVA_QTDE_ITEM_REFATURADO", Variant(rastreia ? 1 : 0)}});
    }
  } catch (...) {
    // Items inserted before the failure are already in the table, so the list is reloaded to show
    // them before the error goes on to the caller.
    ReabreItens();
    throw;
  }
  bo->First();
  // With traceability off, the items went in with their shipped quantities, so the order itself is
  // marked as shipped. This also runs after a limit has ended the loop.
  if (!bo->IsEmpty() && Num(bo, "RASTREABILIDADE_REFATURAMENTO") == 0)
    Executa(kSqlPedidoExpedido, {{"SEQUENCIAL_PEDIDO", pedido}});
  ReabreItens();
  // Reopened after the inserts so that the weights shown count the new items.
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  Q_Peso->Open();
}

void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick(TObject*) {
  if (!b_Composicao->Enabled()) return;
  TQuery* it = Q_Item_Pedido;
  // A row still being inserted is not stored yet, so there is no item to replace.
  if (!it->Active() || it->IsEmpty() || it->State() == dsInsert) return;
  TQuery* p = MainTable;
  if (EmEdicao(p)) GravaPedidoBoletim();
  // Taken before the delete below, after which the cursor no longer stands on the kit.
  const Variant produto = it->FieldByName("SEQUENCIAL_PRODUTO")->AsVariant();
  Q_Composicao->Close();
  Q_Composicao->ParamByName("SEQUENCIAL_PRODUTO").SetValue(produto);
  Q_Composicao->Open();
  // Checked before anything is deleted, so a product without components keeps its item.
  if (Q_Composicao->IsEmpty()) {
    MessageDlg("Este produto não possui composição!", mtInformation, {mbOK}, 0);
    return;
  }
  it->Delete();
  TQuery* bo = Q_boletim_ocorrencia_dev_item;
  // Null when the bulletin's query is closed or has no rows; every component of the kit gets the
  // same type.
  const Variant tipo = bo->Active() && !bo->IsEmpty()
                           ? bo->FieldByName("TIPO_UNIDADE_MEDIDA")->AsVariant()
                           : Variant();
  // Each component is inserted on its own, with its own loading permission read from its product.
  // The quantity listed in the composition is not carried over: the insert writes 0.
  for (Q_Composicao->First(); !Q_Composicao->Eof(); Q_Composicao->Next()) {
    const Variant filho = Q_Composicao->FieldByName("SEQUENCIAL_PRODUTO_FILHO")->AsVariant();
    Executa(kSqlIncluiComponente,
            {{"SEQUENCIAL_PEDIDO", p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()},
             {"SEQUENCIAL_PRODUTO", filho},
             {"TIPO_UNIDADE_MEDIDA", tipo},
             {"PERMITE_CARREGAR_PRODUCAO_DIA",
              Valor(kSqlPermiteCarregar, {{"SEQUENCIAL_PRODUTO", filho}})}});
  }
  ReabreItens();
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  Q_Peso->Open();
}

}  // namespace vorta
