// The items of the order on the "&Produtos" tab: adding, altering and
// deleting one through the item form, the item dataset with its cached
// updates written at once, the defaults of a new item, the checks before an
// item is posted, and what follows a post or a delete.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoNumero.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// Counts what is stored, so an item still being inserted is not in it. That is why the limit test
// in the post checks uses "less than or equal": with a limit of 10, ten stored items already
// refuse the eleventh.
constexpr const char* kSqlItensGravados = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// A count above zero means goods have already been assigned to the item in lots, which blocks a
// change of MODO_EMBARQUE until they are reversed.
constexpr const char* kSqlLotesItem = R"sql(
SELECT /*PRG#270*/ COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// Gives a row when the product's line is among the agent's lines. No row reaches the caller as a
// null value, which it treats as a refusal.
constexpr const char* kSqlLinhaDoProduto = R"sql(
SELECT /*PRG#270*/ 1 FROM VORTA_VEN.LINHA_REPRESENTANTE L, VORTA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

// The outer join keeps a product that has no material: its TIPO_MATERIAL comes back null, so it
// gets no exemption and must have a net weight. A null weight is read as 0 and fails the same
// test.
constexpr const char* kSqlProdutoMaterial = R"sql(
SELECT /*PRG#270*/ P.SEQUENCIAL_PRODUTO, NVL(P.PESO_LIQUIDO, 0) PESO_LIQUIDO, M.TIPO_MATERIAL
  FROM VORTA_VEN.PRODUTO P
  LEFT JOIN VORTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// Turns the item's quantity into the one used to look up its price. The result depends on the
// price table, so the item's own table must be settled before this runs.
constexpr const char* kSqlCalculaFator = R"sql(
SELECT /*PRG#270*/ VORTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(:TABELA, :PRODUTO, :QUANTIDADE) FATOR
  FROM DUAL
)sql";

constexpr const char* kSqlProdutoNaTabela = R"sql(
SELECT /*PRG#270*/ 1 FROM VORTA_VEN.ITEM_PRECO
 WHERE SEQUENCIAL_TABELA_PRECO = :TABELA AND SEQUENCIAL_PRODUTO = :PRODUTO
)sql";

// Reads the shipping figures from the stored item rather than from the dataset, whose row was read
// when the items were opened and may be older than the last shipment.
constexpr const char* kSqlExpedicaoGravada = R"sql(
SELECT /*PRG#270*/ I.EXPEDIDO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
         WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) LOTES
  FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// Finds the unit among the conversions of the product's material. A product without a material
// matches nothing, so a billing unit given for it is refused.
constexpr const char* kSqlUnidadeConversao = R"sql(
SELECT /*PRG#270*/ 1
  FROM VORTA_MAT.UNIDADE_MEDIDA U, VORTA_MAT.CONVERSAO_UNIDADE C, VORTA_VEN.PRODUTO P
 WHERE U.CODIGO_UNIDADE_MEDIDA = :UNIDADE
   AND C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA
   AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// Both answers come in one row from DUAL, so the caller needs no empty test. TEM_DISTRIBUICAO is a
// count, TEM_NOTA is 0 or 1. The NVL keeps notes with a null SITUACAO: a plain comparison with
// null would drop them and the order would look as if it had no note.
constexpr const char* kSqlAgrupamentoPlataforma = R"sql(
SELECT /*PRG#270*/
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO I, VORTA_VEN.DISTRIBUICAO_PEDIDO D
         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND D.ID_DISTRIBUICAO_PEDIDO = I.ID_DISTRIBUICAO_PEDIDO) TEM_DISTRIBUICAO,
       (SELECT CASE WHEN COUNT(*) > 0 THEN 1 ELSE 0 END
          FROM VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO I, VORTA_VEN.DISTRIBUICAO_PEDIDO D,
               VORTA_MAT.NOTA_SAIDA N
         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND D.ID_DISTRIBUICAO_PEDIDO = I.ID_DISTRIBUICAO_PEDIDO
           AND N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
           AND NVL(N.SITUACAO, ' ') <> 'C') TEM_NOTA
  FROM DUAL
)sql";

// Here the order is the one a grouping produced (DISTRIBUICAO_PEDIDO itself), while the query
// above looks for it among the orders that were grouped (ITEM_DISTRIBUICAO_PEDIDO).
constexpr const char* kSqlPedidoAgrupado = R"sql(
SELECT /*PRG#270*/ 1 FROM VORTA_VEN.DISTRIBUICAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Asks the database, not MainTable, so an order whose situation changed after the screen read it
// is still caught.
constexpr const char* kSqlSituacaoGravada = R"sql(
SELECT /*PRG#270*/ SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Counts the order's other items and adds one for the item being posted, so it serves an insert
// and an alteration alike. With a maximum of 5, four others give 5 and pass; five others give 6
// and are refused.
constexpr const char* kSqlItensPorNota = R"sql(
select /*PRG#270*/ count(1) + 1 quantidade_itens from vorta_ven.item_pedido
 where sequencial_pedido = :sequencial_pedido and sequencial_item_pedido <> :sequencial_item_pedido
)sql";

// Runs before the item itself is deleted, together with the distribution delete below, so that no
// row is left pointing to an item that is gone.
constexpr const char* kSqlExcluiExportacao = R"sql(
delete from VORTA_VEN.ITEM_PEDIDO_EXPORTACAO where sequencial_item_pedido = :sequencial_item_pedido
)sql";

constexpr const char* kSqlExcluiDistribuicao = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
END;
)sql";

// A new item of a distributed order gets its distribution row, with the
// stores of a row the order already has (none for its first item).
constexpr const char* kSqlDistribuicaoItem = R"sql(
BEGIN
  UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET SEQUENCIAL_ITEM_PEDIDO = SEQUENCIAL_ITEM_PEDIDO
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
  IF SQL%NOTFOUND THEN
    INSERT INTO VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE
      (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, CODIGO_CLIENTE_2,
       CODIGO_CLIENTE_3, CODIGO_CLIENTE_4, CODIGO_CLIENTE_5, CODIGO_CLIENTE_6, CODIGO_CLIENTE_7,
       CODIGO_CLIENTE_8, CODIGO_CLIENTE_9, CODIGO_CLIENTE_10, CODIGO_CLIENTE_11, CODIGO_CLIENTE_12,
       CODIGO_CLIENTE_13, CODIGO_CLIENTE_14, CODIGO_CLIENTE_15, CODIGO_CLIENTE_16,
       CODIGO_CLIENTE_17, CODIGO_CLIENTE_18, CODIGO_CLIENTE_19, CODIGO_CLIENTE_20,
       CODIGO_CLIENTE_21, CODIGO_CLIENTE_22, CODIGO_CLIENTE_23, CODIGO_CLIENTE_24,
       CODIGO_CLIENTE_25, CODIGO_CLIENTE_26, CODIGO_CLIENTE_27, CODIGO_CLIENTE_28,
       CODIGO_CLIENTE_29, CODIGO_CLIENTE_30, CODIGO_CLIENTE_31, CODIGO_CLIENTE_32,
       CODIGO_CLIENTE_33, CODIGO_CLIENTE_34, CODIGO_CLIENTE_35, CODIGO_CLIENTE_36,
       CODIGO_CLIENTE_37, CODIGO_CLIENTE_38, CODIGO_CLIENTE_39, CODIGO_CLIENTE_40,
       CODIGO_CLIENTE_41, CODIGO_CLIENTE_42, CODIGO_CLIENTE_43, CODIGO_CLIENTE_44,
       CODIGO_CLIENTE_45, CODIGO_CLIENTE_46, CODIGO_CLIENTE_47, CODIGO_CLIENTE_48,
       CODIGO_CLIENTE_49, CODIGO_CLIENTE_50)
    SELECT VORTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO,
           SUM(C1), SUM(C2), SUM(C3), SUM(C4), SUM(C5), SUM(C6), SUM(C7), SUM(C8), SUM(C9),
           SUM(C10), SUM(C11), SUM(C12), SUM(C13), SUM(C14), SUM(C15), SUM(C16), SUM(C17),
           SUM(C18), SUM(C19), SUM(C20), SUM(C21), SUM(C22), SUM(C23), SUM(C24), SUM(C25),
           SUM(C26), SUM(C27), SUM(C28), SUM(C29), SUM(C30), SUM(C31), SUM(C32), SUM(C33),
           SUM(C34), SUM(C35), SUM(C36), SUM(C37), SUM(C38), SUM(C39), SUM(C40), SUM(C41),
           SUM(C42), SUM(C43), SUM(C44), SUM(C45), SUM(C46), SUM(C47), SUM(C48), SUM(C49),
           SUM(C50)
      FROM (SELECT D.CODIGO_CLIENTE_1 C1, D.CODIGO_CLIENTE_2 C2, D.CODIGO_CLIENTE_3 C3,
                   D.CODIGO_CLIENTE_4 C4, D.CODIGO_CLIENTE_5 C5, D.CODIGO_CLIENTE_6 C6,
                   D.CODIGO_CLIENTE_7 C7, D.CODIGO_CLIENTE_8 C8, D.CODIGO_CLIENTE_9 C9,
                   D.CODIGO_CLIENTE_10 C10, D.CODIGO_CLIENTE_11 C11, D.CODIGO_CLIENTE_12 C12,
                   D.CODIGO_CLIENTE_13 C13, D.CODIGO_CLIENTE_14 C14, D.CODIGO_CLIENTE_15 C15,
                   D.CODIGO_CLIENTE_16 C16, D.CODIGO_CLIENTE_17 C17, D.CODIGO_CLIENTE_18 C18,
                   D.CODIGO_CLIENTE_19 C19, D.CODIGO_CLIENTE_20 C20, D.CODIGO_CLIENTE_21 C21,
                   D.CODIGO_CLIENTE_22 C22, D.CODIGO_CLIENTE_23 C23, D.CODIGO_CLIENTE_24 C24,
                   D.CODIGO_CLIENTE_25 C25, D.CODIGO_CLIENTE_26 C26, D.CODIGO_CLIENTE_27 C27,
                   D.CODIGO_CLIENTE_28 C28, D.CODIGO_CLIENTE_29 C29, D.CODIGO_CLIENTE_30 C30,
                   D.CODIGO_CLIENTE_31 C31, D.CODIGO_CLIENTE_32 C32, D.CODIGO_CLIENTE_33 C33,
                   D.CODIGO_CLIENTE_34 C34, D.CODIGO_CLIENTE_35 C35, D.CODIGO_CLIENTE_36 C36,
                   D.CODIGO_CLIENTE_37 C37, D.CODIGO_CLIENTE_38 C38, D.CODIGO_CLIENTE_39 C39,
                   D.CODIGO_CLIENTE_40 C40, D.CODIGO_CLIENTE_41 C41, D.CODIGO_CLIENTE_42 C42,
                   D.CODIGO_CLIENTE_43 C43, D.CODIGO_CLIENTE_44 C44, D.CODIGO_CLIENTE_45 C45,
                   D.CODIGO_CLIENTE_46 C46, D.CODIGO_CLIENTE_47 C47, D.CODIGO_CLIENTE_48 C48,
                   D.CODIGO_CLIENTE_49 C49, D.CODIGO_CLIENTE_50 C50
              FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE D
             WHERE D.ID_PEDIDO_DISTRIBUICAO_REDE =
                   (SELECT MIN(X.ID_PEDIDO_DISTRIBUICAO_REDE)
                      FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE X, VORTA_VEN.ITEM_PEDIDO I
                     WHERE I.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                       AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                       AND X.SEQUENCIAL_ITEM_PEDIDO <> :SEQUENCIAL_ITEM_PEDIDO)
            UNION ALL
            SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
              FROM DUAL);
  END IF;
END;
)sql";

// Tells whether a field differs from the value the row was read with. It is of use only until the
// cached updates are applied, since applying them lets go of the old values; the post checks
// therefore call it before the post.
bool Mudou(TDataSet& ds, const char* campo) {
  TField* f = ds.FieldByName(campo);
  return !(f->AsVariant() == f->OldValue());
}

}  // namespace

double TF_DigitacaoPedidoDetalhe::ArredondaDecimais(int Casas, double Valor) {
  return Arredonda(Casas, Valor);
}

double TF_DigitacaoPedidoDetalhe::TruncaDecimais(int Casas, double Valor) {
  double fator = Casas == 2 ? 100 : 10000;
  return static_cast<double>(static_cast<long long>(Valor * fator)) * (1 / fator);
}

// Reads the items again from the database for the order MainTable stands on. The key is bound
// while the dataset is closed, so the rows opened belong to that order and not to the one shown
// before.
void TF_DigitacaoPedidoDetalhe::ReabreItens() {
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  Q_Item_Pedido->Open();
}

// Sets how the columns are displayed and, for a price table with negotiated quantity, works out
// what is still to be ordered. It accepts a null list or a null MainTable, and then leaves out the
// steps that need them.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen(TDataSet& ds) {
  // Both settings must match: the company's country code and the first foreign currency being the
  // index of the current table. Only then do the totals show three decimals instead of two.
  const bool estrangeira =
      ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 &&
      ValorOuZero(ValorConfiguracao("MOEDA_ESTRANGEIRA1")) == CodigoIndiceTabela;
  // A column that the query does not bring is skipped, so the list of formats below may name more
  // fields than the dataset has.
  auto formato = [&ds](const char* campo, const char* f) {
    if (TField* c = ds.FindField(campo)) c->DisplayFormat = f;
  };
  formato("DESCONTO", "#,###,###,##0.00");
  formato("VALOR_UNITARIO", "###,##0.0000");
  formato("VALOR_UNITARIO_FATURAMENTO", "###,##0.0000");
  formato("PRECO_CUSTO", "###,##0.00");
  formato("PESO_MINIMO_EXPEDICAO", "###,##0.00");
  formato("VALOR_TOTAL_FATURAMENTO", "###,##0.00");
  for (const char* c :
       {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"})
    formato(c, "###,###0.000");
  formato("QUANTIDADE_ITEM", "###,##0.#");
  formato("VALOR_TOTAL", estrangeira ? "###,###0.000" : "#,###,###,##0.00");
  formato("VALOR_TOTAL_GERAL_PEDIDO", estrangeira ? "###,##0.000" : "###,##0.00");
  TQuery* p = MainTable;
  if (Lista() && Lista()->vExibirQtdeNegociadaMixProduto && p) {
    // Writing the remainder needs the order in edit, so merely opening the items can put MainTable
    // in edit mode.
    if (!EmEdicao(p)) p->Edit();
    // The total is a column repeated on the item rows, so with no rows there is nothing to read
    // and it counts as 0. With 100 foreseen and 60 ordered the remainder is 40; with 130 ordered
    // it would be -30 and is kept as 0.
    const double total = ds.IsEmpty() ? 0 : Num(&ds, "TOTAL_QUANTIDADE_ITEM");
    const double resta = Arredonda(0, Num(p, "QUANTIDADE_PREVISTA") - total);
    p->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(resta < 0 ? 0 : resta);
  }
  if (p) AtualizaPrecoMinimoGrade();
}

// Stops the insert before a row exists, so there is nothing to cancel afterwards. The foreseen
// quantity is tested here as a number, which also catches entries the text test in B_AdicionaClick
// lets through, such as "0,00".
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(TDataSet&) {
  if (Txt(MainTable, "SITUACAO_SINTEGRA") == "B")
    Recusa("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz", mtError);
  if (Lista()->vExibirQtdeNegociadaMixProduto && Num(MainTable, "QUANTIDADE_PREVISTA") <= 0)
    Recusa(
        "Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix de Produtos) e não foi informado a Quantidade Prevista!",
        mtError);
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(TDataSet& ds) {
  TF_DigitacaoPedido* lista = Lista();
  // The key is taken from the sequence as soon as the row is created, not at the post: the price
  // lookup and the checks before the post already use it.
  ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")
      ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_ITEM_PEDIDO"));
  ds.FieldByName("SEQUENCIAL_PEDIDO")
      ->SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  ds.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
  ds.FieldByName("DESCONTO")->SetAsFloat(0);
  // An item starts as "B" when the list uses the simplified manual shipping or the return note
  // panel is visible, and as "L" otherwise. The choice matters later: the post marks "B" items as
  // shipped and warns about short stock for "L" items.
  ds.FieldByName("MODO_EMBARQUE")
      ->SetAsString(lista->ProcessoSimplificadoExpedicaoManual == 1 || pnlNotaDevolucao->Visible()
                        ? "B"
                        : "L");
  ds.FieldByName("PRECO_CUSTO")->SetAsFloat(0);
  ds.FieldByName("DESATIVAR_CONTRATO")->SetAsFloat(0);
  ds.FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")
      ->SetAsFloat(lista->vCalculoFaturamento == "METODO_J" ? 1 : 0);
  // The credit query is closed first, so the situation worked out for the new item does not rest
  // on rows already open.
  Q_Credito_Cliente->Close();
  AtualizaSituacaoCredito();
}

// The checks an item passes before it is posted, in the order the clerk
// meets them; each refusal leaves the item in edit in the item form.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(TDataSet& ds) {
  TQuery* p = MainTable;
  // May be null when an item is posted without the item form. The checks below then skip what
  // depends on it and take its averages as 0.
  TF_DigitacaoPedidoDetalheProduto* form = F_DigitacaoPedidoDetalheProduto;
  const bool visivel = form && form->Visible();
  const bool inserindo = ds.State() == dsInsert;
  // Focus goes back to the form only while it is visible; a hidden control cannot take it.
  auto foco = [&] {
    if (visivel) form->FocaEditAposMensagem();
  };
  // Abort raises, so nothing after a call to this runs and the post does not happen. The checks
  // below rely on that and have no else branch.
  auto recusa = [&](const std::string& texto, TMsgDlgType tipo = mtWarning) {
    MessageDlg(texto, tipo, {mbOK}, 0);
    foco();
    Abort();
  };
  auto caixa = [&](const char* texto) {
    Application().MessageBox(texto, ".:: Advertência ::.", MB_ICONWARNING);
    foco();
    Abort();
  };
  const Variant item = ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant();

  // 1. The item's own price table, when it is not the order's.
  const double tabelaPedido = Num(p, "SEQUENCIAL_TABELA_PRECO");
  // The table in force for this item, kept in a local because the field may be cleared just below.
  // The factor, the price lookup and the membership test all use it.
  const double tabela = ds.FieldByName("SEQUENCIAL_TABELA_PRECO")->IsNull()
                            ? tabelaPedido
                            : Num(&ds, "SEQUENCIAL_TABELA_PRECO");
  // A null table on the item means "the order's table". With the order on table 12, an item on 12
  // is cleared to null, while an item on 15 keeps its 15 and has it validated by the form.
  if (Num(&ds, "SEQUENCIAL_TABELA_PRECO") == tabelaPedido)
    ds.FieldByName("SEQUENCIAL_TABELA_PRECO")->Clear();
  if (form && !ds.FieldByName("SEQUENCIAL_TABELA_PRECO")->IsNull()) form->validaTabelaPrecoItem();
  // 2. The average the item form shows, without its thousands marks.
  const double media = form ? ValorMostrado(form->lblValorMedia->Caption, 0) : 0;
  // 3.
  if (inserindo || Mudou(ds, "VALOR_TOTAL")) vExecutouAtualizacaoLimiteCredCliente = false;
  // 4. The number of items.
  if (limite_itens_pedido > 0 && inserindo &&
      limite_itens_pedido <=
          ValorOuZero(
              Valor(kSqlItensGravados,
                    {{"SEQUENCIAL_PEDIDO", p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}})))
    recusa("Quantidade de itens maior que a quantidade permitida.");
  // 5. The shipping form of an item already in shipping.
  if (!inserindo && Mudou(ds, "MODO_EMBARQUE") &&
      ValorOuZero(Valor(kSqlLotesItem, {{"SEQUENCIAL_ITEM_PEDIDO", item}})) > 0) {
    foco();
    throw Exception(
        "Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de Expedição\"!");
  }
  // 6.
  if (Num(&ds, "QUANTIDADE") <= 0)
    recusa("Valor inválido para o campo quantidade.\rValor informado: " + Txt(&ds, "QUANTIDADE"));
  // 7. The agent's lines.
  if (Valor(kSqlLinhaDoProduto,
            {{"CODIGO_PRODUTO", ds.FieldByName("CODIGO_PRODUTO")->AsVariant()},
             {"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()}})
          .IsNull())
    recusa(
        "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do cadastro do agente.");
  // 8. What the grid shows of the item (written in step 32).
  const bool porUnidade =
      Txt(&ds, "TIPO_UNIDADE_MEDIDA") == "U" || Txt(&ds, "TIPO_UNIDADE_MEDIDA") == "UN";
  // The quantity typed is in one measure and the other comes from the form's averages. Ten units
  // with MediaPeso 52.3 give 10 units and 52.3 of weight; 500 sold by weight give 500 of weight
  // and MediaQuantidade units.
  const double unidades = porUnidade ? Num(&ds, "QUANTIDADE") : (form ? form->MediaQuantidade : 0);
  const double peso = porUnidade ? (form ? form->MediaPeso : 0) : Num(&ds, "QUANTIDADE");
  // 9. The product.
  Owned<TQuery> produto = AbreQuery(
      kSqlProdutoMaterial, {{"CODIGO_PRODUTO", ds.FieldByName("CODIGO_PRODUTO")->AsVariant()}});
  // The later lookups go by SEQUENCIAL_PRODUTO, so it is derived again from the code typed. An
  // unknown code leaves it null and is refused just below.
  ds.FieldByName("SEQUENCIAL_PRODUTO")
      ->SetValue(produto->IsEmpty() ? Variant()
                                    : produto->FieldByName("SEQUENCIAL_PRODUTO")->AsVariant());
  // The weight is required unless TIPO_MATERIAL is "S". An unknown product gets the same message
  // as one without weight.
  if (produto->IsEmpty() ||
      (Num(produto.get(), "PESO_LIQUIDO") <= 0 && Txt(produto.get(), "TIPO_MATERIAL") != "S"))
    recusa("Produto sem Peso Líquido Cadastrado!");
  // 10. The quantity the item is priced at.
  double q;
  // Three cases. With negotiated quantity the larger of the item's and the foreseen quantity
  // counts: 30 on an order foreseen at 100 is priced at 100. Otherwise a new or changed quantity
  // has its factor calculated again, and an unchanged one keeps the factor it was stored with.
  if (Lista()->vExibirQtdeNegociadaMixProduto) {
    q = std::max(Num(&ds, "QUANTIDADE"), Num(p, "QUANTIDADE_PREVISTA"));
  } else if (inserindo || Mudou(ds, "QUANTIDADE")) {
    // The factor is asked for in units: the quantity itself for an item sold by unit, the average
    // shown on the form for one sold by weight.
    const double base = porUnidade ? Num(&ds, "QUANTIDADE") : media;
    q = ValorOuZero(
        Valor(kSqlCalculaFator, {{"TABELA", Variant(tabela)},
                                 {"PRODUTO", ds.FieldByName("SEQUENCIAL_PRODUTO")->AsVariant()},
                                 {"QUANTIDADE", Variant(base)}}));
  } else {
    q = Num(&ds, "QUANTIDADE_ITEM_FATOR");
  }
  // 11, 12. The price the table gives, and whether the product may be sold on it.
  ConsultaPrecoTabela(p->FieldByName("DATA_EMISSAO")->AsDateTime(), Num(&ds, "ID_CAMPANHA_FIFO"),
                      Num(&ds, "SEQUENCIAL_ITEM_PEDIDO"), q, 0, Num(p, "ID_SECAO_COMERCIAL"),
                      Num(p, "ID_ESPECIE_COBRANCA"), Num(p, "CODIGO_REPRESENTANTE"),
                      Num(p, "SEQUENCIAL_REGIAO_VENDA"), sequencial_linha,
                      Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"), Num(p, "CODIGO_CLIENTE"),
                      Num(p, "CODIGO_EMPRESA"), Num(&ds, "SEQUENCIAL_PRODUTO"), tabela);
  // Judges the row brought by the price lookup just above. No row and a row without VENDA_LIBERADA
  // get the same refusal.
  if (Q_PPL_TABELA_PRECO->IsEmpty() || Num(Q_PPL_TABELA_PRECO, "VENDA_LIBERADA") != 1) {
    foco();
    MessageDlg("Este produto não está liberado na tabela de preço ! ", mtWarning, {mbOK}, 0);
    Abort();
  }
  // 13. The price rules.
  ChecaPrecos();
  // 14. The limits of the client for what the item adds.
  const double acrescimo = ArredondaDecimais(
      2, inserindo
             ? Num(&ds, "VALOR_TOTAL")
             : Num(&ds, "VALOR_TOTAL") - ValorOuZero(ds.FieldByName("VALOR_TOTAL")->OldValue()));
  // Only the increase is weighed against the limits: an item going from 200.00 to 250.00 adds
  // 50.00. A lowered or unchanged item skips the block, so a client already over the limit can
  // still have an order reduced.
  if (inserindo || acrescimo > 0) {
    // The client is read again before the limits are judged, so they are those of the order's
    // present client and company rather than of an earlier reading.
    Q_Credito_Cliente->Close();
    Q_Cliente->Close();
    Q_Cliente->ParamByName("CODIGO_ENTIDADE")
        .SetValue(p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsVariant());
    Q_Cliente->ParamByName("CODIGO_EMPRESA")
        .SetValue(p->FieldByName("CODIGO_EMPRESA")->AsVariant());
    Q_Cliente->Open();
    if (UltrapassouLimiteCredito(true, acrescimo))
      caixa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    // The client has either a daily limit ("D") or a limit per order, so one of the two is tested,
    // after the credit limit has passed.
    if (Txt(Q_Cliente, "TIPO_LIMITE_PEDIDO") == "D") {
      if (UltrapassouLimiteDia(acrescimo))
        caixa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    } else if (UltrapassouLimitePedido(acrescimo)) {
      caixa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    }
  }
  // 15. The order's total grows only once every check below has accepted the
  // item (the end of this handler): the limits read it, and a refused item
  // must leave it as it was.
  // 16.
  if (Valor(kSqlProdutoNaTabela, {{"TABELA", Variant(tabela)},
                                  {"PRODUTO", ds.FieldByName("SEQUENCIAL_PRODUTO")->AsVariant()}})
          .IsNull())
    recusa("Este produto não pertence à esta tabela! ");
  // 17-19. What the stored item has shipped.
  Owned<TQuery> gravado = AbreQuery(kSqlExpedicaoGravada, {{"SEQUENCIAL_ITEM_PEDIDO", item}});
  // With lots stored, the shipped figures come from the database and replace those in the row, so
  // posting an old row does not undo a shipment. Without lots they go back to zero.
  if (!gravado->IsEmpty() && Num(gravado.get(), "LOTES") > 0) {
    ds.FieldByName("QUANTIDADE_EXPEDIDO")
        ->SetValue(gravado->FieldByName("QUANTIDADE_EXPEDIDO")->AsVariant());
    ds.FieldByName("QUANTIDADE_PESO")
        ->SetValue(gravado->FieldByName("QUANTIDADE_PESO")->AsVariant());
    ds.FieldByName("EXPEDIDO_ITEM")->SetValue(gravado->FieldByName("EXPEDIDO")->AsVariant());
  } else {
    for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "EXPEDIDO_ITEM"})
      ds.FieldByName(c)->SetAsFloat(0);
  }
  // Raising the quantity above the form's Quantidade takes off the shipped mark, since the part
  // added has not been shipped.
  if (form && Num(&ds, "QUANTIDADE") > form->Quantidade)
    ds.FieldByName("EXPEDIDO_ITEM")->SetAsFloat(0);
  // Comes after the step above on purpose: outside the simplified process a "B" item ends as
  // shipped even when its quantity was raised. An "L" item loses the mark only when neither
  // quantity nor weight was shipped.
  if (Lista()->ProcessoSimplificadoExpedicaoManual != 1) {
    if (Txt(&ds, "MODO_EMBARQUE") == "B")
      ds.FieldByName("EXPEDIDO_ITEM")->SetAsFloat(1);
    else if (Txt(&ds, "MODO_EMBARQUE") == "L" && Num(&ds, "QUANTIDADE_EXPEDIDO") == 0 &&
             Num(&ds, "QUANTIDADE_PESO") == 0)
      ds.FieldByName("EXPEDIDO_ITEM")->SetAsFloat(0);
  }
  // 20, 21. The unit price as kept; below zero it is no price, whatever the
  // table's floor.
  AjustaPrecoUnitario();
  // Zero and negative prices have separate messages but the same outcome. Both are tested after
  // AjustaPrecoUnitario, so the price judged is the one that will be stored.
  if (Num(&ds, "VALOR_UNITARIO") < 0) {
    MessageDlg("Valor inválido para o campo valor unitário.\rValor informado: " +
                   Txt(&ds, "VALOR_UNITARIO"),
               mtWarning, {mbOK}, 0);
    if (visivel) Foca(form->edtValorUnitario);
    Abort();
  }
  if (Num(&ds, "VALOR_UNITARIO") == 0) {
    MessageDlg("O item está com o valor unitário zerado. Verifique!", mtError, {mbOK}, 0);
    if (visivel) Foca(form->edtValorUnitario);
    Abort();
  }
  // 22-24. The invoicing criterion.
  if (Trim(Txt(&ds, "CODIGO_PRODUTO_FATURAMENTO")).empty())
    ds.FieldByName("SEQUENCIAL_PRODUTO_FATURAMENTO")->Clear();
  else
    ds.FieldByName("SEQUENCIAL_PRODUTO_FATURAMENTO")
        ->SetValue(BuscaValorCampo("VORTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO",
                                   ds.FieldByName("CODIGO_PRODUTO_FATURAMENTO")->AsVariant()));
  // Left blank, the billing unit is not checked at all. When given, it must convert from the
  // product that is billed, which is the item's own product if no billing product was typed.
  const std::string unidadeFaturamento = Trim(Txt(&ds, "UNIDADE_MEDIDA_FATURAMENTO"));
  if (!unidadeFaturamento.empty()) {
    const Variant faturado = Trim(Txt(&ds, "CODIGO_PRODUTO_FATURAMENTO")).empty()
                                 ? ds.FieldByName("CODIGO_PRODUTO")->AsVariant()
                                 : ds.FieldByName("CODIGO_PRODUTO_FATURAMENTO")->AsVariant();
    if (Valor(kSqlUnidadeConversao,
              {{"UNIDADE", Variant(unidadeFaturamento)}, {"CODIGO_PRODUTO", faturado}})
            .IsNull())
      recusa(
          "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do cadastro de produto.");
    if (form && form->vVisualizaCriterioFat == 1 && unidadeFaturamento == form->vUnidadeMedida) {
      MessageDlg(
          "A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada no folder geral opção \"Tipo de Medida\".",
          mtError, {mbOK}, 0);
      Foca(form->edtUnidadeFaturamento);
      Abort();
    }
  }
  // 25, 26. Shipped quantity and the commission.
  if (form) form->VerificaExpedicao();
  // Applies to alterations only; a new item is not asked for permission over its commission here.
  if (!inserindo && form && !form->ValidaPermissaoUsuario(Num(&ds, "COMISSAO"))) Abort();
  // 27. Orders grouped by the grouping program.
  if (!inserindo &&
      (Mudou(ds, "SEQUENCIAL_PRODUTO_FATURAMENTO") || Mudou(ds, "UNIDADE_MEDIDA_FATURAMENTO") ||
       Mudou(ds, "QUANTIDADE_FATURAMENTO") || Mudou(ds, "VALOR_UNITARIO_FATURAMENTO") ||
       Mudou(ds, "SEQUENCIAL_PRODUTO") || Mudou(ds, "QUANTIDADE") ||
       (Mudou(ds, "VALOR_UNITARIO") && form && form->vVisualizaCriterioFat == 1)) &&
      ValorConfiguracao("utiliza_pedido_plataforma").AsString() == "1") {
    // Two opposite roles. An order marked PEDIDO_PLATAFORMA may have been grouped into another,
    // and is refused once that other order has a note whose situation is not "C". An order without
    // the mark is refused when it is itself the result of a grouping.
    const Variant pedido = p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant();
    if (Num(p, "PEDIDO_PLATAFORMA") == 1) {
      Owned<TQuery> g = AbreQuery(kSqlAgrupamentoPlataforma, {{"SEQUENCIAL_PEDIDO", pedido}});
      if (Num(g.get(), "TEM_DISTRIBUICAO") != 0 && Num(g.get(), "TEM_NOTA") == 1)
        recusa(
            "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!",
            mtError);
    } else if (!Valor(kSqlPedidoAgrupado, {{"SEQUENCIAL_PEDIDO", pedido}}).IsNull()) {
      recusa(
          "Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o Agrupamento para efetuar a alteração!",
          mtError);
    }
  }
  // 28.
  if (Valor(kSqlSituacaoGravada,
            {{"SEQUENCIAL_PEDIDO", p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}})
          .AsString() == "F")
    recusa("Alteração não permitida! O Pedido já foi faturado!", mtError);
  // 29. Items per note.
  if (v_codigo_pais_empresa == 5860 && v_total_itens_nota > 0 &&
      ValorOuZero(Valor(kSqlItensPorNota,
                        {{"sequencial_pedido", p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()},
                         {"sequencial_item_pedido", item}})) > v_total_itens_nota)
    recusa("Este pedido excedeu o total de " + FloatToStr(v_total_itens_nota) +
               " itens! Por favor, gere um novo pedido! ",
           mtError);
  // 30, 31. The client's purchase-order codes and the auxiliary quantity.
  auto exige = [&](bool falta, const char* texto, TWinControl* controle) {
    // The control may be null when there is no form, but it is used only when the form is visible,
    // and then it exists.
    if (!falta) return;
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    if (visivel) Foca(controle);
    Abort();
  };
  if (vExigeInfPedidoCompraXML == 1) {
    exige(Num(&ds, "CODIGO_ITEM_PEDIDO_CLIENTE") <= 0,
          "ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!",
          form ? form->edtItemPedidoCliente : nullptr);
    exige(Trim(Txt(&ds, "CODIGO_PRODUTO_CLIENTE")).empty(),
          "ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!",
          form ? form->edtCodigoProdutoCliente : nullptr);
  }
  // The auxiliary quantity is required only of "B" items, so an "L" item passes without it even
  // when the client demands it.
  if (vExigeInfQtdeAuxiliar == 1 && Txt(&ds, "MODO_EMBARQUE") == "B")
    exige(Num(&ds, "QUANTIDADE_AUXILIAR") <= 0,
          "ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!",
          form ? form->edtQuantidadeAuxiliar : nullptr);
  // 32. The final values.
  if (!porUnidade && form) ds.FieldByName("PESO_MEDIO_ESTOQUE")->SetAsFloat(form->xPeso);
  ds.FieldByName("QUANTIDADE_ITEM")->SetAsFloat(unidades);
  ds.FieldByName("PESO_ITEM")->SetAsFloat(peso);
  // "KG" and "UN" are accepted on entry but stored as "P" and "U". This must happen before the
  // post ends, because the stock warning in the AfterPost handler compares with "U" alone.
  if (Txt(&ds, "TIPO_UNIDADE_MEDIDA") == "KG")
    ds.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
  if (Txt(&ds, "TIPO_UNIDADE_MEDIDA") == "UN")
    ds.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
  if (!EmEdicao(p)) p->Edit();
  // The difference is added, not the item's whole total, and it may be negative: an order of
  // 1000.00 whose item goes from 200.00 to 250.00 becomes 1050.00, and one whose item drops to
  // 150.00 becomes 950.00.
  p->FieldByName("VALOR_TOTAL")->SetAsFloat(Num(p, "VALOR_TOTAL") + acrescimo);
}

// The item reaches the database at once: applied and taken off the cache,
// inside the item form's save transaction.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(TDataSet& ds) {
  // Applying the cache lets go of the row as it was read: its quantity is
  // taken first, for the stock the altered item already held.
  const double quantidadeAnterior = ValorOuZero(ds.FieldByName("QUANTIDADE")->OldValue());
  // Applying sends the cached change to the database and committing then empties the cache.
  // Without the second call the change would stay pending and UpdatesPending would still report
  // it.
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  vExecutouAtualizacaoLimiteCredCliente = false;
  HabilitaCondicaoPagamento();
  AtualizaSituacaoCredito();
  // The stock left short is cut later; the clerk is told now.
  TF_DigitacaoPedidoDetalheProduto* form = F_DigitacaoPedidoDetalheProduto;
  TQuery* parametros = Lista()->Q_Parametros;
  // A notice, not a check: the item has been written by now and nothing here refuses it. It needs
  // the item form, which holds the stock query.
  if (form && parametros->Active() && !parametros->IsEmpty() &&
      Num(parametros, "CORTE_AUTOMATICO_PEDIDO") == 1 && Txt(&ds, "MODO_EMBARQUE") == "L") {
    TQuery* estoque = form->Q_Estoque_venda;
    double disponivel = 0;
    if (estoque->Active() && !estoque->IsEmpty())
      disponivel = Num(
          estoque, Txt(&ds, "TIPO_UNIDADE_MEDIDA") == "U" ? "DISPONIVEL_CAIXA" : "DISPONIVEL_PESO");
    // The stock available already excludes what the altered item held, so that quantity is given
    // back before comparing. With 5 available and 10 held before, 15 can be asked without a
    // warning and 16 brings it up.
    if (modifica_item) disponivel += quantidadeAnterior;
    if (Milesimos(Num(&ds, "QUANTIDADE")) > Milesimos(disponivel))
      MessageDlg(
          "Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!",
          mtInformation, {mbOK}, 0);
  }
  // Comes after the item was applied, since the distribution row refers to it. The statement
  // inserts only when the item has no such row, so posting an altered item again leaves its stores
  // as they are.
  if (Num(MainTable, "DISTRIBUICAO_REDE") == 1)
    Executa(kSqlDistribuicaoItem,
            {{"SEQUENCIAL_ITEM_PEDIDO", ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant()},
             {"SEQUENCIAL_PEDIDO", MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}});
}

// Takes the item's value off the order, saves the order, and then clears the rows that depend on
// the item. An exception from here stops the delete, and the item stays.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(TDataSet& ds) {
  if (!EmEdicao(MainTable)) MainTable->Edit();
  TField* total = MainTable->FieldByName("VALOR_TOTAL");
  const double totalAntes = Num(MainTable, "VALOR_TOTAL");
  total->SetAsFloat(totalAntes - Num(&ds, "VALOR_TOTAL"));
  // The lowered total is saved before the item goes, so the order never
  // carries a pending total the next save would have to judge; a refused
  // save keeps the item and the order as they were.
  try {
    GravaEVoltaEdicao();
  } catch (...) {
    // A failed save may have left the order out of edit, and the old total can only be put back in
    // edit. The exception goes on afterwards to stop the delete.
    if (!EmEdicao(MainTable)) MainTable->Edit();
    total->SetAsFloat(totalAntes);
    throw;
  }
  const Variant item = ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant();
  Executa(kSqlExcluiExportacao, {{"sequencial_item_pedido", item}});
  Executa(kSqlExcluiDistribuicao, {{"SEQUENCIAL_ITEM_PEDIDO", item}});
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(TDataSet&) {
  // The delete is cached as well, so it reaches the database only here, after BeforeDelete has
  // removed the dependent rows.
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  HabilitaCondicaoPagamento();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaSituacaoCredito();
}

void TF_DigitacaoPedidoDetalhe::TravaClienteAgente() {
  // Client and agent may change only while the order has no items and was not locked on opening. A
  // closed item dataset counts as having none, so callers should have the items open to get a true
  // answer.
  const bool livres = !travadoAoAbrir_ && (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty());
  HabilitaCampoBotao(DBEdit1, b_representante, livres);
  HabilitaCampoBotao(DBEdit4, B_Cliente, livres);
  // Must follow the general rule above, because it overrides the agent's button alone: with the
  // fields free, the filter "E" and an agent typing, AgenteLivre has the last word.
  if (livres && vFiltro_digitacao_pedido == "E" && vRepresentanteDigitando)
    b_representante->SetEnabled(AgenteLivre());
}

// The shared frame around adding, altering and deleting: it creates the item form, runs the action
// given, and whatever the outcome discards the form and reads the items again.
void TF_DigitacaoPedidoDetalhe::AbreItem(
    TSpeedButton* Botao, const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& Acao) {
  // The handler is taken off while the form is open, so a second click cannot open another one.
  // The explicit nullptr is needed because a moved-from function is not guaranteed to be empty.
  TNotifyEvent clique = std::move(Botao->OnClick);
  Botao->OnClick = nullptr;
  Owned<TF_DigitacaoPedidoDetalheProduto> form(
      make<TF_DigitacaoPedidoDetalheProduto>(this, "F_DigitacaoPedidoDetalheProduto"));
  // Runs also when the action throws, as a refused save does. The form goes first and the global
  // pointer is cleared right after, so the item handlers fired by the reopening find null and not
  // a destroyed form.
  ScopeExit fim([&] {
    form.reset();
    F_DigitacaoPedidoDetalheProduto = nullptr;
    Botao->OnClick = clique;
    ReabreItens();
  });
  // With the button disabled nothing is done to the item, yet the items are still read again on
  // the way out.
  if (Botao->Enabled()) Acao(*form);
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(TObject*) {
  if (Lista()->vExibirQtdeNegociadaMixProduto) {
    const std::string prevista = Trim(edtQuantidadePrevista->Text());
    // Tests the text on screen, which may not have reached the field yet. It returns before
    // AbreItem, so no form is created.
    if (prevista.empty() || prevista == "0") {
      MessageDlg("Por favor Informe a Quantidade Prevista, não pode ser 0", mtInformation, {mbOK},
                 0);
      return;
    }
  }
  Visualiza_Descontos();
  AbreItem(B_Adiciona, [this](TF_DigitacaoPedidoDetalheProduto& form) {
    // The order is saved before its item is created, so the item has a stored order to belong to.
    // With modifica_item false, the stock warning does not give back an earlier quantity.
    if (EmEdicao(MainTable)) {
      modifica_item = false;
      GravaEVoltaEdicao();
    }
    // Drops changes left in the cache by an attempt that failed; otherwise they would be applied
    // together with the new item.
    if (Q_Item_Pedido->UpdatesPending()) Q_Item_Pedido->CancelUpdates();
    travadoAoAbrir_ = false;
    form.NovoRegistro(Q_Item_Pedido);
  });
  // Comes after AbreItem has read the items again, so the lock follows what is stored: a first
  // item locks client and agent, while a cancelled insert leaves them free.
  TravaClienteAgente();
}

void TF_DigitacaoPedidoDetalhe::B_AlteraClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  AbreItem(B_Altera, [this](TF_DigitacaoPedidoDetalheProduto& form) {
    if (EmEdicao(MainTable)) {
      modifica_item = true;
      // Pending changes to the order are saved only if alterarPedido agrees, and are thrown away
      // otherwise. Either way the order goes back to edit, because posting the item changes its
      // total.
      if (alterarPedido())
        Grava();
      else
        MainTable->Cancel();
      if (!EmEdicao(MainTable)) MainTable->Edit();
    }
    form.AlteraRegistro(Q_Item_Pedido);
  });
}

void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  AbreItem(B_Exclui, [this](TF_DigitacaoPedidoDetalheProduto& form) {
    // Pending changes are saved ahead of the delete, so the save made in BeforeDelete has just the
    // lowered total left to write.
    if (EmEdicao(MainTable)) GravaEVoltaEdicao();
    travadoAoAbrir_ = false;
    form.ExcluiRegistro(Q_Item_Pedido);
  });
  // Deleting the last item leaves the order empty, and this frees client and agent again.
  TravaClienteAgente();
}

}  // namespace vorta
