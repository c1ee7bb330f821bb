/*
 * Runs the weight-based split of an order among client distributions, as a screen and an item form
 * derived from the plain ones. Control starts at the client field: leaving it checks the client
 * against the agents of the order's client, then either shows the distribution the client already
 * has or prepares for a new one. Grava turns the fields into the header row, and the item form
 * then takes product, quantity, price and weight. The two forms meet in the remaining list: the
 * item form asks the screen for a weight, and the screen reads it from the current row of
 * Q_Produto by the average the radio group selects. The distribution number box is shared state
 * too, since its text and its visibility together decide whether Grava edits or inserts.
 */
#include "invoicing/U_DistribuicaoVazodazoPeso.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"

namespace vorta {

// The destructor clears this when it still points at the form being destroyed, so it does not keep
// the address of a dead form.
TF_DistribuicaoVazodazoPeso* F_DistribuicaoVazodazoPeso = nullptr;

namespace {

constexpr const char* kNaoPermitidaVazodazoPeso =
    "Condição de Pagamento inexistente ou não permitida para este cliente ! ";

// Looks the field up with FindField and skips it when the result set has no such column, so one
// list of names can serve a query that returns only some of them.
void FormataVazodazoPeso(TDataSet& ds, const char* campo, const char* formato) {
  if (TField* f = ds.FindField(campo)) f->DisplayFormat = formato;
}

// The order's products as ordered (a kit is its own product) with what is
// left of them after the order's distributions. Here one product.
const char* const kSaldoProdutoPeso = R"sql(
SELECT *
  FROM (
    SELECT /*PRG#8769*/ X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
           SUM(X.QUANTIDADE) -
           NVL((SELECT SUM(DI.QUANTIDADE)
                  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D,
                       VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
                 WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
                   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) QUANTIDADE
      FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP.QUANTIDADE, 0) QUANTIDADE
              FROM VORTA_VEN.ITEM_PEDIDO IP
             WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X,
           VORTA_VEN.PRODUTO P
     WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO
     GROUP BY X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO
  )
 WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO AND QUANTIDADE <> 0
)sql";

// The same for the search, which binds only what the clerk types: the
// order's number is written into the text.
const char* const kPesquisaSaldoPeso = R"sql(
SELECT CODIGO_PRODUTO "Código", DESCRICAO "Descrição", QUANTIDADE "Quantidade"
  FROM (
    SELECT /*PRG#8769*/ X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
           SUM(X.QUANTIDADE) -
           NVL((SELECT SUM(DI.QUANTIDADE)
                  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D,
                       VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
                 WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
                   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) QUANTIDADE
      FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP.QUANTIDADE, 0) QUANTIDADE
              FROM VORTA_VEN.ITEM_PEDIDO IP
             WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X,
           VORTA_VEN.PRODUTO P
     WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO
     GROUP BY X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO
  )
 WHERE QUANTIDADE <> 0
)sql";

// The remaining list by weight: per product and shipped weight (the lots of
// the item's product, or of its components when the product ships as them),
// what is left to distribute and the three average weights.
const char* const kProdutoPeso = R"sql(
SELECT /*PRG#8768*/ Y.*,
       Y.PESO_A_DISTRIBUIR / DECODE(TRUNC(Y.QUANTIDADE), 0, 1, Y.QUANTIDADE)
         PESO_MEDIO_DISTRIBUIR,
       Y.PESO_DISTRIBUICAO /
         DECODE(TRUNC(Y.QUANTIDADE_DISTRIBUICAO), 0, 1, Y.QUANTIDADE_DISTRIBUICAO)
         PESO_MEDIO_EMBARCADO
  FROM (SELECT X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
               P.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, P.PESO_BRUTO PESO,
               P.PESO_BRUTO PESO_MEDIO_PRODUTO,
               MAX(X.VALOR_UNITARIO) VALOR_UNITARIO,
               SUM(X.QUANTIDADE) -
               NVL((SELECT SUM(DI.QUANTIDADE)
                      FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D,
                           VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
                     WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
                       AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                       AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) QUANTIDADE,
               SUM(X.QUANTIDADE) QUANTIDADE_DISTRIBUICAO,
               X.PESO_EMBARCADO PESO_DISTRIBUICAO,
               X.PESO_EMBARCADO -
               NVL((SELECT SUM(DI.PESO_VAZODAZO)
                      FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D,
                           VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
                     WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
                       AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                       AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) PESO_A_DISTRIBUIR
          FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP.QUANTIDADE_FATURAR, 0) QUANTIDADE,
                       IP.VALOR_UNITARIO,
                       NVL((SELECT SUM(L.PESO)
                              FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.PRODUTO PR
                             WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                               AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                               AND ((NVL(PR.ROMANEIO_COMPOSICAO, 0) = 0
                                     AND L.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)
                                    OR (PR.ROMANEIO_COMPOSICAO = 1
                                        AND L.SEQUENCIAL_PRODUTO IN
                                            (SELECT CO.SEQUENCIAL_PRODUTO_FILHO
                                               FROM VORTA_VEN.COMPOSICAO CO
                                              WHERE CO.SEQUENCIAL_PRODUTO =
                                                    IP.SEQUENCIAL_PRODUTO)))), 0)
                         PESO_EMBARCADO
                  FROM VORTA_VEN.ITEM_PEDIDO IP
                 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X,
               VORTA_VEN.PRODUTO P
         WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO
         GROUP BY X.SEQUENCIAL_PRODUTO, X.PESO_EMBARCADO, P.CODIGO_PRODUTO, P.DESCRICAO,
                  P.CODIGO_UNIDADE_MEDIDA, P.PESO_BRUTO) Y
 WHERE Y.QUANTIDADE <> 0
 ORDER BY Y.CODIGO_PRODUTO
)sql";

// The clients of the agents of the order's client that are not blocked:
// among their block-history rows of the latest date, the highest one is not
// "B". The search takes the order's client written into the text, as it
// binds only what the clerk types.
const char* const kClienteDosAgentes = R"sql(
SELECT /*PRG#8768*/ C.CODIGO_CLIENTE, C.RAZAO_SOCIAL
  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C,
       VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE E.CODIGO_ENTIDADE = :CODIGO
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE IN
       (SELECT CR2.CODIGO_REPRESENTANTE FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR2
         WHERE CR2.CODIGO_CLIENTE = :CLIENTE_PEDIDO)
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.TIPO = 'B'
                  AND H.DATA = (SELECT MAX(H2.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                                 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE)
                  AND H.ID_HISTORICO_BLOQUEIO =
                      (SELECT MAX(H3.ID_HISTORICO_BLOQUEIO)
                         FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3
                        WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H3.DATA = H.DATA))
)sql";

// Applies the same agent and block rules as kClienteDosAgentes, so what is offered here agrees
// with what edtClienteExit accepts. The first column is the entity code, because that is the value
// the exit check matches. A change to the rules in one text has to be made in the other as well.
const char* const kPesquisaClientesVazodazoPeso = R"sql(
SELECT E.CODIGO_ENTIDADE "Código", C.NOME_FANTAZIA "Fantasia",
       E.NOME "Razão Social", E.CNPJ_CPF "CNPJ"
  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C,
       VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE IN
       (SELECT CR2.CODIGO_REPRESENTANTE FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR2
         WHERE CR2.CODIGO_CLIENTE = :CLIENTE_PEDIDO)
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.TIPO = 'B'
                  AND H.DATA = (SELECT MAX(H2.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                                 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE)
                  AND H.ID_HISTORICO_BLOQUEIO =
                      (SELECT MAX(H3.ID_HISTORICO_BLOQUEIO)
                         FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3
                        WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H3.DATA = H.DATA))
 ORDER BY C.NOME_FANTAZIA
)sql";

// The conditions the client's situation allows; the client written into the
// text for the search.
const char* const kPesquisaCondicoesVazodazoPeso = R"sql(
SELECT /*PRG#8768*/ CP.CODIGO_CONDICAO_PAGAMENTO "Código", CP.DESCRICAO "Descrição"
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS,
       VORTA_FIN.CLIENTE C
 WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The client's distributions of the order on screen, written into the text
// for the search.
const char* const kPesquisaDistribuicoesVazodazoPeso = R"sql(
SELECT /*PRG#8768*/ D.ID_DISTRIBUICAO_VAZODAZO "Código Distribuição",
       D.CODIGO_CLIENTE "Código_Cliente", C.RAZAO_SOCIAL "Razão Social"
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE
   AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// An order may hold the same product in several items. The rows come in item order and the caller
// reads only the first, so the price suggested is the one of the item with the lowest sequence
// number.
const char* const kPrecoProdutoVazodazoPeso = R"sql(
SELECT /*PRG#8769*/ IP.VALOR_UNITARIO
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO P
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND P.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO
 ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO
)sql";

// An aggregate without GROUP BY returns one row even when nothing matches, so the caller can read
// LINHAS and PESO without testing for an empty result. With nothing distributed both are 0.
const char* const kPesoDistribuido = R"sql(
SELECT /*PRG#8769*/ COUNT(*) LINHAS, NVL(SUM(DI.PESO_VAZODAZO), 0) PESO
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI,
       VORTA_VEN.PRODUTO P
 WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
   AND P.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO
   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// The outer join keeps an order that has no payment condition: it still comes back, with the two
// condition columns null. With an inner join such an order would vanish from the screen.
const char* const kPedidoVazodazoPeso = R"sql(
SELECT /*PRG#8768*/ P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE,
       P.CODIGO_REPRESENTANTE, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CONDICAO_PAGAMENTO CP
 WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO
)sql";

// Carries ID_ESPECIE_COBRANCA beside the usual header columns. The parameter names have to equal
// the dataset's field names, since the update object fills them by name.
const char* const kInsereDistribuicaoVazodazoPeso = R"sql(
INSERT /*PRG#8768*/ INTO VORTA_VEN.DISTRIBUICAO_VAZODAZO
  (ID_DISTRIBUICAO_VAZODAZO, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO,
   ID_ESPECIE_COBRANCA)
VALUES
  (:ID_DISTRIBUICAO_VAZODAZO, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO,
   :ID_ESPECIE_COBRANCA)
)sql";

// The key is matched through the OLD_ parameter, which holds the value the row had before editing,
// while the plain names bind the new values. The key itself is not among the columns changed.
const char* const kAlteraDistribuicaoVazodazoPeso = R"sql(
UPDATE /*PRG#8768*/ VORTA_VEN.DISTRIBUICAO_VAZODAZO
   SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,
       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
       ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
 WHERE ID_DISTRIBUICAO_VAZODAZO = :OLD_ID_DISTRIBUICAO_VAZODAZO
)sql";

// A collection species of kind "CO" is taken only when a current account is
// configured for it; any other kind is taken as it is.
const char* const kEspecieConfigurada = R"sql(
 SELECT /*PRG#8768*/ E.ID_ESPECIE_COBRANCA
   FROM VORTA_FIN.ESPECIE_COBRANCA E, VORTA_FIN.CONTA_CORRENTE_ESPECIE CE
  WHERE CE.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
    AND E.TIPO = 'CO'
    AND E.ID_ESPECIE_COBRANCA = :ESPECIE
 UNION
 SELECT E.ID_ESPECIE_COBRANCA
   FROM VORTA_FIN.ESPECIE_COBRANCA E
  WHERE NVL(E.TIPO, ' ') <> 'CO'
    AND E.ID_ESPECIE_COBRANCA = :ESPECIE
)sql";

// The weight is stored on the item row itself. The sums of PESO_VAZODAZO over these rows are what
// kProdutoPeso subtracts from the shipped weight and what kPesoDistribuido tests.
const char* const kInsereItemVazodazoPeso = R"sql(
INSERT /*PRG#8768*/ INTO VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM
  (ID_DISTRIBUICAO_VAZODAZO_ITEM, ID_DISTRIBUICAO_VAZODAZO, SEQUENCIAL_PRODUTO, QUANTIDADE,
   VALOR_UNITARIO, PESO_VAZODAZO)
VALUES
  (:ID_DISTRIBUICAO_VAZODAZO_ITEM, :ID_DISTRIBUICAO_VAZODAZO, :SEQUENCIAL_PRODUTO, :QUANTIDADE,
   :VALOR_UNITARIO, :PESO_VAZODAZO)
)sql";

// ID_DISTRIBUICAO_VAZODAZO is not in the SET list, so editing an item can change its product,
// quantity, price and weight but does not move it to another distribution.
const char* const kAlteraItemVazodazoPeso = R"sql(
UPDATE /*PRG#8768*/ VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
       VALOR_UNITARIO = :VALOR_UNITARIO, PESO_VAZODAZO = :PESO_VAZODAZO
 WHERE ID_DISTRIBUICAO_VAZODAZO_ITEM = :OLD_ID_DISTRIBUICAO_VAZODAZO_ITEM
)sql";

// Lists the species without any condition, including those of kind "CO" that have no current
// account. Picking one here is therefore no guarantee that it will post; the BeforePost handler of
// Q_Distribuicao decides that.
const char* const kPesquisaEspecies = R"sql(
SELECT /*PRG#8768*/ Id_Especie_cobranca "Código", DESCRICAO "Descrição"
  FROM VORTA_FIN.ESPECIE_COBRANCA
)sql";

// Gives ShowMessage the plain one-argument form that VerificaQuantidade is handed as its way of
// warning the clerk.
void AvisoVazodazoPeso(const std::string& texto) { ShowMessage(texto); }

}  // namespace

// ---- item detail ------------------------------------------------------------------

TF_DistribuicaoVazodazoDetalhePeso::TF_DistribuicaoVazodazoDetalhePeso(
    TComponent* owner, TF_DistribuicaoVazodazoPeso* tela)
    : TF_DistribuicaoVazodazoDetalhe(owner, tela), telaPeso_(tela) {
  // The price can be typed here. DBEdit_ProdutoExit respects that by filling in the order's price
  // only while the field is null or 0.
  DBEdit_ValorUnitario->SetEnabled(true);
  Label_Peso = make<TLabel>(this, "Label_Peso", this);
  Label_Peso->Caption = "Peso";
  DBEdit_Peso = make<TDBEdit>(this, "DBEdit_Peso", this);
  DBEdit_Peso->bind(DS_Item, "PESO_VAZODAZO");
  // Swaps only the text of the balance query. It must keep the columns QUANTIDADE, DESCRICAO and
  // SEQUENCIAL_PRODUTO, which DBEdit_ProdutoExit reads by name.
  Q_Saldo->SQL.SetText(kSaldoProdutoPeso);
}

void TF_DistribuicaoVazodazoDetalhePeso::FormShow(TObject* Sender) {
  TF_DistribuicaoVazodazoDetalhe::FormShow(Sender);
}

void TF_DistribuicaoVazodazoDetalhePeso::FormKeyDown(TObject* Sender, Word& Key,
                                                     TShiftState Shift) {
  // Enter in the price box goes straight on to B_Novo, so items can be entered in a row from the
  // keyboard. Key is zeroed so that the same keystroke is not handled again afterwards; other keys
  // go to the base form.
  if (Key == VK_RETURN && ActiveControl() == DBEdit_ValorUnitario) {
    Key = 0;
    B_Novo->Click();
    return;
  }
  TF_DistribuicaoVazodazoDetalhe::FormKeyDown(Sender, Key, Shift);
}

// Resolves the typed code to a product of this order that still has a balance, then fills in
// description, product key and, if needed, price. The product key set here is what
// DBEdit_QuantidadeExit later passes to PesoSugerido, so this step has to come before the quantity
// is left.
void TF_DistribuicaoVazodazoDetalhePeso::DBEdit_ProdutoExit(TObject*) {
  TField* codigo = MainTable->FieldByName("CODIGO_PRODUTO");
  // An empty code is the clerk's way out: the pending item is cancelled and the form closes, with
  // no message.
  if (Trim(codigo->AsString()).empty()) {
    Cancela();
    Close();
    return;
  }
  AbreSaldo(codigo->AsString());
  if (Q_Saldo->IsEmpty()) {
    Recusa("Este produto não consta na lista de produtos ou já foi distribuído ! ");
  }
  // The query drops only balances equal to 0, so a negative one still gives a row. With 10 ordered
  // and 12 distributed the balance is -2, and description and product key are left as they are.
  if (Q_Saldo->FieldByName("QUANTIDADE")->AsFloat() > 0) {
    MainTable->FieldByName("DESCRICAO")->SetValue(Q_Saldo->FieldByName("DESCRICAO")->Value());
    MainTable->FieldByName("SEQUENCIAL_PRODUTO")
        ->SetValue(Q_Saldo->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  }
  TField* preco = MainTable->FieldByName("VALOR_UNITARIO");
  if (!preco->IsNull() && preco->AsFloat() != 0) return;  // a typed price stays
  // Reached only when the price is null or 0. If the order has no item with this code, the field
  // keeps that value.
  auto q =
      AbreQuery(kPrecoProdutoVazodazoPeso, {{"SEQUENCIAL_PEDIDO", Variant(telaPeso_->Pedido())},
                                            {"CODIGO_PRODUTO", Variant(codigo->AsString())}});
  if (!q->IsEmpty()) preco->SetValue(q->FieldByName("VALOR_UNITARIO")->Value());
}

void TF_DistribuicaoVazodazoDetalhePeso::DBEdit_QuantidadeExit(TObject*) {
  // The quantity is checked before anything is derived from it, so the suggested weight is worked
  // out from a quantity that has been through VerificaQuantidade.
  VerificaQuantidade(AvisoVazodazoPeso);
  TField* quantidade = MainTable->FieldByName("QUANTIDADE");
  // The first weight of a product is the clerk's; later ones follow the
  // average chosen on the screen.
  auto q = AbreQuery(kPesoDistribuido,
                     {{"SEQUENCIAL_PEDIDO", Variant(telaPeso_->Pedido())},
                      {"CODIGO_PRODUTO", MainTable->FieldByName("CODIGO_PRODUTO")->Value()}});
  // The test looks at the whole order, not just this client's distribution. Rows whose weights add
  // up to 0 count as no weight yet, so the clerk still types the weight in that case.
  if (q->FieldByName("LINHAS")->AsFloat() == 0 || q->FieldByName("PESO")->AsFloat() <= 0) return;
  // The suggestion replaces whatever weight is in the field, so leaving the quantity box again
  // works it out anew. With an average of 12.5 and a quantity of 4 the field gets 50. A null
  // answer, when the product is not in the remaining list, leaves the weight alone.
  Variant peso = telaPeso_->PesoSugerido(MainTable->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat(),
                                         quantidade->AsFloat());
  if (!peso.IsNull()) MainTable->FieldByName("PESO_VAZODAZO")->SetValue(peso);
}

void TF_DistribuicaoVazodazoDetalhePeso::btnProdutoClick(TObject*) {
  // The order number is written in as text because the search binds only what is typed. The
  // placeholder occurs twice in the query, once for the distributions and once for the items, so
  // every occurrence has to be replaced.
  Variant codigo =
      F_PesquisaGlobal2->Open(StringReplace(kPesquisaSaldoPeso, ":SEQUENCIAL_PEDIDO",
                                            NumeroSQL(telaPeso_->Pedido()), true, false),
                              1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  // A field can be assigned only while its dataset is in edit or insert state. A new item is
  // already in insert state and must not be switched, hence the test for browse.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_PRODUTO")->SetValue(codigo);
  // Setting the field from code does not make the control lose focus, so the exit handler is
  // called by hand to load description, key and price.
  DBEdit_ProdutoExit(DBEdit_Produto);
}

// ---- the screen ------------------------------------------------------------------

TF_DistribuicaoVazodazoPeso::TF_DistribuicaoVazodazoPeso(TComponent* owner)
    : TF_DistribuicaoVazodazo(owner) {
  // The agent is not shown on this screen, so the base form's two labels for it are hidden rather
  // than removed; base code that touches them still finds them.
  Label_Agente->SetVisible(false);
  lblAgente->SetVisible(false);

  Label_Especie = make<TLabel>(this, "Label_Especie", this);
  Label_Especie->Caption = "Espécie Cobrança";
  edtEspecie = make<TEdit>(this, "edtEspecie", this);
  // 0 stands for no species: Especie() gives 0 for it, and then the lookup, the assignment in
  // Grava and the check before posting are all skipped.
  edtEspecie->SetText("0");
  edtEspecie->OnExit = [this](TObject* s) { edtEspecieExit(s); };
  btnEspecie = make<TSpeedButton>(this, "btnEspecie", this);
  btnEspecie->OnClick = [this](TObject* s) { btnEspecieClick(s); };
  lblEspecie = make<TLabel>(this, "lblEspecie", this);

  rgDistribuicaoPeso = make<TRadioGroup>(this, "rgDistribuicaoPeso", this);
  rgDistribuicaoPeso->Caption = "Distribuição por peso:";
  // The order of these three entries is a contract with PesoSugerido, which switches on the index:
  // 0 is the product's registered weight, 1 the shipped average, 2 the average of what is left.
  // Inserting or moving an entry means changing that switch too.
  rgDistribuicaoPeso->Items.Add("Peso Médio Produto");
  rgDistribuicaoPeso->Items.Add("Peso Médio Embarcado");
  rgDistribuicaoPeso->Items.Add("Peso Médio Distribuído");
  rgDistribuicaoPeso->SetItemIndex(0);
  rgDistribuicaoPeso->ShowHint = true;
  rgDistribuicaoPeso->Hint =
      "Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso "
      "total do produto / quantidade - Peso Médio Distribuído = Peso que falta distribuir do "
      "romaneio / pela quantidade restante";

  Q_Pedido->SQL.SetText(kPedidoVazodazoPeso);
  // Example of the averages this text yields: 40 units shipped at 500 give 12.5 per unit. Once 30
  // units weighing 390 are distributed, 10 units and 110 are left, so the average still to
  // distribute is 11. Products whose remaining quantity is exactly 0 drop out of the list.
  Q_Produto->SQL.SetText(kProdutoPeso);
  // Formats are set after each open, when the fields of the result are there to receive them. The
  // same moment decides whether an item can be added: with no product left to distribute,
  // B_Adiciona is disabled.
  Q_Produto->AfterOpen = [this](TDataSet& ds) {
    for (const char* campo : {"PESO", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO",
                              "PESO_MEDIO_DISTRIBUIR", "PESO_A_DISTRIBUIR"})
      FormataVazodazoPeso(ds, campo, ",0.00");
    FormataVazodazoPeso(ds, "QUANTIDADE", "0.##");
    FormataVazodazoPeso(ds, "VALOR_UNITARIO", "###,##0.00");
    B_Adiciona->SetEnabled(!ds.IsEmpty());
  };

  // The texts are cleared before adding because Add appends; without Clear the new statement would
  // follow the base one in the same list.
  UPD_Distribuicao->InsertSQL.Clear();
  UPD_Distribuicao->InsertSQL.Add(kInsereDistribuicaoVazodazoPeso);
  UPD_Distribuicao->ModifySQL.Clear();
  UPD_Distribuicao->ModifySQL.Add(kAlteraDistribuicaoVazodazoPeso);
  // Checks the species at the moment the header is posted, so it covers both a new and an edited
  // distribution. Null or 0 means no species was chosen and passes without a query.
  Q_Distribuicao->BeforePost = [this](TDataSet& ds) {
    TField* especie = ds.FieldByName("ID_ESPECIE_COBRANCA");
    if (especie->IsNull() || especie->AsFloat() == 0) return;
    auto q = AbreQuery(kEspecieConfigurada, {{"ESPECIE", especie->Value()}});
    if (!q->IsEmpty()) return;
    ShowMessage(
        "Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de "
        "Cobrança! Verifique! ");
    // Focusing a control that is hidden or disabled raises an error of its own, so CanFocus is
    // asked first. Abort then raises the silent exception that stops the post, leaving the header
    // unsaved and the clerk with just the message above.
    if (edtEspecie->CanFocus()) edtEspecie->SetFocus();
    Abort();
  };

  UPD_ItemDistribuicao->InsertSQL.Clear();
  UPD_ItemDistribuicao->InsertSQL.Add(kInsereItemVazodazoPeso);
  UPD_ItemDistribuicao->ModifySQL.Clear();
  UPD_ItemDistribuicao->ModifySQL.Add(kAlteraItemVazodazoPeso);
  Q_ItemDistribuicao->AfterOpen = [](TDataSet& ds) {
    FormataVazodazoPeso(ds, "VALOR_UNITARIO", "###,##0.00");
    FormataVazodazoPeso(ds, "PESO_VAZODAZO", "##,##0.000");
  };
  // The base handler is saved and called first, so its defaults for a new item are kept and the
  // weight is added to them. It is called without a test, so the base constructor must have
  // assigned one.
  TDataSetNotifyEvent novo = Q_ItemDistribuicao->OnNewRecord;
  Q_ItemDistribuicao->OnNewRecord = [novo](TDataSet& ds) {
    novo(ds);
    // A new item starts at 0 instead of null, so the weight shows a number and a product without a
    // suggestion is posted with 0 unless the clerk types one.
    ds.FieldByName("PESO_VAZODAZO")->SetAsFloat(0);
  };
  Q_ItemDistribuicao->AfterPost = [this](TDataSet&) { Atualiza(); };
  // The weight and the price typed here are never below nothing.
  TDataSetNotifyEvent confere = Q_ItemDistribuicao->BeforePost;
  // The earlier handler, if there is one, runs before the two checks added here, so the base rules
  // are applied first. Only values below zero are refused; 0 and null, which AsFloat reads as 0,
  // pass.
  Q_ItemDistribuicao->BeforePost = [confere](TDataSet& ds) {
    if (confere) confere(ds);
    if (ds.FieldByName("PESO_VAZODAZO")->AsFloat() < 0)
      Recusa("O \"peso\" não pode ser menor zero!");
    if (ds.FieldByName("VALOR_UNITARIO")->AsFloat() < 0)
      Recusa("O \"valor unitário\" não pode ser menor que zero!");
  };

  // The remaining list as a banded grid, the averages under "Média Peso".
  grdProduto->SetVisible(false);
  grdProdutoPeso = make<TcxGrid>(this, "grdProdutoPeso", grpProduto);
  grdProdutoPesoView = make<TcxGridDBBandedTableView>(this, "grdProdutoPesoView");
  grdProdutoPesoView->DataController.SetDataSource(DS_Produto);
  // What is left to distribute is read here, never typed.
  grdProdutoPesoView->OptionsData.Editing = false;
  // The position in this list is the band number used by the columns below: 0 is the untitled
  // band, 1 the one headed "Média Peso".
  grdProdutoPesoView->Bands = {{"", 0, true}, {"Média Peso", 0, true}};
  struct Coluna {
    const char* campo;
    const char* titulo;
    int banda;
  };
  // Each field name has to match a column alias in kProdutoPeso. The columns appear in the order
  // of this list, and the last number picks the band, so the three averages stand together under
  // their heading.
  for (const Coluna& c :
       {Coluna{"CODIGO_PRODUTO", "Código", 0}, Coluna{"DESCRICAO", "Produto", 0},
        Coluna{"UNID_MEDIDA", "Unidade", 0}, Coluna{"QUANTIDADE", "Quantidade", 0},
        Coluna{"VALOR_UNITARIO", "Vlr Unit", 0},
        Coluna{"PESO_A_DISTRIBUIR", "Peso a Distribuir", 0},
        Coluna{"PESO_MEDIO_PRODUTO", "Produto", 1}, Coluna{"PESO_MEDIO_EMBARCADO", "Embarcado", 1},
        Coluna{"PESO_MEDIO_DISTRIBUIR", "Distribuído", 1}}) {
    TcxGridDBColumn* coluna = grdProdutoPesoView->CreateColumn();
    coluna->DataBinding.FieldName = c.campo;
    coluna->Caption = c.titulo;
    coluna->Position.BandIndex = c.banda;
  }
  grdProdutoPeso->AddLevel(grdProdutoPesoView);
  grdItens->AddColumn("PESO_VAZODAZO")->Title.Caption = "Peso";
}

TF_DistribuicaoVazodazoPeso::~TF_DistribuicaoVazodazoPeso() {
  // Compares first, so destroying one instance does not clear the pointer to another that is in
  // use.
  if (F_DistribuicaoVazodazoPeso == this) F_DistribuicaoVazodazoPeso = nullptr;
}

// Hands out the weight version of the item form, so item entry runs through the overrides above.
// The screen passes itself as tela, which becomes telaPeso_ there.
TF_DistribuicaoVazodazoDetalhe* TF_DistribuicaoVazodazoPeso::CriaDetalhe() {
  return make<TF_DistribuicaoVazodazoDetalhePeso>(this, "F_DistribuicaoVazodazoDetalhePeso",
                                                  nullptr, this);
}

// Blank or non-numeric text reads as 0, the value that the callers treat as no species.
double TF_DistribuicaoVazodazoPeso::Especie() const {
  return StrToFloatDef(Trim(edtEspecie->Text()), 0);
}

// Visibility matters beyond looks: Grava takes the number in edtDistribuicao into account only
// while the box is visible, so hiding it means the next save creates a new distribution.
void TF_DistribuicaoVazodazoPeso::MostraControlesDistribuicao(bool Mostra) {
  Label_Distribuicao->SetVisible(Mostra);
  edtDistribuicao->SetVisible(Mostra);
  btnDistribuicao->SetVisible(Mostra);
}

Variant TF_DistribuicaoVazodazoPeso::PesoSugerido(double SequencialProduto,
                                                  double Quantidade) const {
  // Locate moves the current row of Q_Produto, and with it the row selected in the remaining grid,
  // even though the method is const.
  if (!Q_Produto->Active() || !Q_Produto->Locate("SEQUENCIAL_PRODUTO", Variant(SequencialProduto)))
    return Variant();
  switch (rgDistribuicaoPeso->ItemIndex()) {
    case 1:
      // This average is taken over the whole quantity and does not shift as items are distributed:
      // 500 over 40 is 12.5, so 4 units get 50.
      return Variant(Q_Produto->FieldByName("PESO_MEDIO_EMBARCADO")->AsFloat() * Quantidade);
    case 2: {
      // The query divides the remaining weight by 1 when fewer than one whole unit is left, so the
      // "average" is then all of the remaining weight. With 0.5 units and a weight of 6 left it is
      // 6, and a quantity of 0.5 gets 6; multiplying would give 3 and leave the other 3
      // undistributed.
      double media = Q_Produto->FieldByName("PESO_MEDIO_DISTRIBUIR")->AsFloat();
      return Variant(Quantidade < 1 ? media : media * Quantidade);
    }
    // Covers index 0 and also -1, the index of a radio group with nothing selected, so the
    // registered product weight is the fallback.
    default:
      return Variant(Q_Produto->FieldByName("PESO_MEDIO_PRODUTO")->AsFloat() * Quantidade);
  }
}

void TF_DistribuicaoVazodazoPeso::FormShow(TObject* Sender) {
  // The base form sets itself up first and this screen then overrides the result: the distribution
  // controls stay hidden until a client with a distribution is entered or a header is saved.
  TF_DistribuicaoVazodazo::FormShow(Sender);
  lblEspecie->Caption = "";
  MostraControlesDistribuicao(false);
}

void TF_DistribuicaoVazodazoPeso::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TWinControl* ativo = ActiveControl();
  if (Key == VK_RETURN && ativo == edtDistribuicao) return;  // Enter only moves on here
  if (Key == VK_F3 && ativo == edtEspecie) {
    Key = 0;
    btnEspecie->Click();
    return;
  }
  // Enter in the species box saves a step when there is no distribution yet. The focus has not
  // left the box, so its exit handler is called by hand to show the description before B_Adiciona
  // is clicked. With the distribution box visible, the key takes the base form's route.
  if (Key == VK_RETURN && ativo == edtEspecie && !edtDistribuicao->Visible()) {
    Key = 0;
    edtEspecieExit(edtEspecie);
    B_Adiciona->Click();
    return;
  }
  TF_DistribuicaoVazodazo::FormKeyDown(Sender, Key, Shift);
}

// Abort raises an exception, so callers need no return value to test: whatever follows the call
// runs only with a client above 0.
void TF_DistribuicaoVazodazoPeso::ExigeCliente() {
  if (Cliente() > 0) return;
  ShowMessage("Informe um Cliente !");
  Foca(edtCliente);
  Abort();
}

void TF_DistribuicaoVazodazoPeso::edtClienteExit(TObject*) {
  // The number belongs to the client entered before. Resetting it ahead of the checks keeps that
  // number from being taken for the new client's.
  edtDistribuicao->SetText("0");
  const double cliente = Cliente();
  auto q = AbreQuery(kClienteDosAgentes,
                     {{"CODIGO", Variant(cliente)},
                      {"CLIENTE_PEDIDO", Q_Pedido->FieldByName("CODIGO_CLIENTE")->Value()}});
  if (q->IsEmpty() || cliente <= 0) {
    ShowMessage(q->IsEmpty() ? "Cliente bloqueado!" : "Cliente inexistente!");
    Abort();  // the focus stays on the customer
  }
  lblCliente->Caption = q->FieldByName("RAZAO_SOCIAL")->AsString();
  Atualiza();
  // When the client already has a distribution for this order, its controls are shown and undoing
  // becomes possible. The early return keeps the code below, which sets the screen up for a new
  // distribution, from running over it.
  if (LocalizaDistribuicaoCliente(cliente, Pedido())) {
    MostraControlesDistribuicao(true);
    btnDesfazer->SetEnabled(true);
    return;
  }
  Q_Distribuicao->Close();
  Q_Distribuicao->Open();
  Q_ItemDistribuicao->Close();
  Q_ItemDistribuicao->Open();
  lblCondicao->Caption = "";
  MostraControlesDistribuicao(false);
  btnMostrarClick(this);
}

void TF_DistribuicaoVazodazoPeso::btnClienteClick(TObject*) {
  Variant codigo = F_PesquisaGlobal2->Open(
      StringReplace(kPesquisaClientesVazodazoPeso, ":CLIENTE_PEDIDO",
                    NumeroSQL(Q_Pedido->FieldByName("CODIGO_CLIENTE")->AsFloat()), true, false),
      1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  edtCliente->SetText(codigo.AsString());
  // Assigning the text does not leave the field, so the exit handler is called directly. The
  // client picked goes through the same check as a typed one.
  edtClienteExit(edtCliente);
}

void TF_DistribuicaoVazodazoPeso::edtCondicaoExit(TObject*) {
  const std::string codigo = Trim(edtCondicao->Text());
  // The condition is optional at this point: blank or "0" is let through without a lookup, and
  // sequencial_condicao keeps its value.
  if (codigo.empty() || codigo == "0") return;
  // The typed code is first turned into the internal key, and only then is it checked against the
  // client. An unknown code skips the second step and leaves descricao null, so both failures end
  // in the same message, which names both.
  Variant condicao = SequencialCondicao(codigo);
  Variant descricao =
      condicao.IsNull() ? Variant() : CondicaoPermitida(condicao.AsFloat(), Cliente());
  if (descricao.IsNull()) {
    lblCondicao->Caption = "";
    ShowMessage(kNaoPermitidaVazodazoPeso);
    Abort();
  }
  // Assigned only after the check has passed; a refused code leaves the earlier key in place
  // because Abort has already ended the method.
  sequencial_condicao = condicao.AsFloat();
  lblCondicao->Caption = descricao.AsString();
}

void TF_DistribuicaoVazodazoPeso::btnCondicaoClick(TObject*) {
  Variant codigo =
      F_PesquisaGlobal2->Open(StringReplace(kPesquisaCondicoesVazodazoPeso, ":CODIGO_CLIENTE",
                                            NumeroSQL(Cliente()), true, false),
                              1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  edtCondicao->SetText(codigo.AsString());
  edtCondicaoExit(edtCondicao);
}

void TF_DistribuicaoVazodazoPeso::edtDistribuicaoExit(TObject*) {
  // Leaving the box only enables the undo button for a number other than 0. The number is not
  // checked here; Grava does that when it opens the distribution.
  if (StrToFloatDef(Trim(edtDistribuicao->Text()), 0) != 0) btnDesfazer->SetEnabled(true);
}

void TF_DistribuicaoVazodazoPeso::btnDistribuicaoClick(TObject*) {
  // Two placeholders are filled, one call inside the other, so the search lists just the
  // distributions of this client in this order. The first column, the distribution number, goes
  // into the box.
  Variant numero = F_PesquisaGlobal2->Open(
      StringReplace(StringReplace(kPesquisaDistribuicoesVazodazoPeso, ":CODIGO_CLIENTE",
                                  NumeroSQL(Cliente()), true, false),
                    ":SEQUENCIAL_PEDIDO", NumeroSQL(Pedido()), true, false),
      1, pgWordSearch, 1, 3);
  if (numero.IsNull()) return;
  edtDistribuicao->SetText(numero.AsString());
  edtDistribuicaoExit(edtDistribuicao);
}

void TF_DistribuicaoVazodazoPeso::edtEspecieExit(TObject*) {
  // With no species there is nothing to look up, so the query is skipped.
  if (Especie() == 0) return;
  lblEspecie->Caption = BuscaValorCampo("VORTA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                        "ID_ESPECIE_COBRANCA", Variant(Especie()))
                            .AsString();
}

void TF_DistribuicaoVazodazoPeso::btnEspecieClick(TObject*) {
  Variant especie = F_PesquisaGlobal2->Open(kPesquisaEspecies, 1, pgWordSearch, 1, 2);
  if (especie.IsNull()) return;
  edtEspecie->SetText(especie.AsString());
  edtEspecieExit(edtEspecie);
}

// Writes the header and leaves the screen pointing at it. The order is fixed: client check,
// opening the row for edit or insert, filling it, writing it, and only then publishing its number
// in the box.
void TF_DistribuicaoVazodazoPeso::Grava() {
  // Without a wholesaler there is nobody to write the header for.
  ExigeCliente();
  const double cliente = Cliente();
  const double pedido = Pedido();
  // A hidden box counts as 0 whatever its text, so only a distribution the clerk can see is
  // edited; otherwise a new one is inserted.
  const double numero =
      edtDistribuicao->Visible() ? StrToFloatDef(Trim(edtDistribuicao->Text()), 0) : 0;
  if (numero != 0) {
    // Client and order are passed along with the number, so that the number alone does not decide
    // which header is opened for editing. An empty result is refused before Edit is reached.
    AbreDistribuicao(numero, cliente, pedido);
    if (Q_Distribuicao->IsEmpty()) {
      Recusa("Distribuição não Cadastrada. Por Favor Verifique!");
    }
    Q_Distribuicao->Edit();
  } else {
    // Nothing is to be loaded here; the zeros just get the dataset open, which Insert requires.
    AbreDistribuicao(0, 0, 0);
    Q_Distribuicao->Insert();
    // The key is drawn from the database sequence before the row is written, so it is already
    // known when the items need it as their parent.
    Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_VAZODAZO")
        ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_DISTRIBUICAO_VAZODAZO"));
    Q_Distribuicao->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  }
  sequencial_distribuicao = PreencheDistribuicao(edtCondicao->Text(), cliente);
  // Set before GravaCabecalho so that the value is in the row when the species check runs on
  // posting. With 0 the field is not touched: a new header stays without a species and an existing
  // one keeps the species it has.
  if (Especie() != 0) Q_Distribuicao->FieldByName("ID_ESPECIE_COBRANCA")->SetAsFloat(Especie());
  GravaCabecalho(cliente, pedido);
  // The wholesaler has its distribution now: later items go into it, not
  // into one more.
  edtDistribuicao->SetText(NumeroSQL(sequencial_distribuicao));
  // The box has to be visible as well as filled, because the next Grava ignores the number of a
  // hidden box and would insert again.
  MostraControlesDistribuicao(true);
}

}  // namespace vorta
