#include "invoicing/U_DistribuicaoVazodazo.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_DistribuicaoVazodazo* F_DistribuicaoVazodazo = nullptr;

namespace {

constexpr const char* kNaoPermitida =
    "Condição de Pagamento inexistente ou não permitida para este cliente ! ";
constexpr const char* kInformeCliente = "Por favor Informe um cliente!";

void Formata(TDataSet& ds, const char* campo, const char* formato) {
  if (TField* f = ds.FindField(campo)) f->DisplayFormat = formato;
}

// What each product of the order still has to be distributed: plain
// products by their items, a kit's components by the kit's quantity times
// what the kit holds of them, less what the order's distributions already
// took. The highest item price goes with each product (a component takes its
// kit's). Here one product, by the items' quantity.
const char* const kSaldoProduto = R"sql(
SELECT *
  FROM (
    SELECT X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
           P.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, P.PESO_BRUTO PESO,
           MAX(X.VALOR_UNITARIO) VALOR_UNITARIO,
           SUM(X.QUANTIDADE) -
           NVL((SELECT SUM(DI.QUANTIDADE)
                  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D,
                       VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
                 WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
                   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) QUANTIDADE
      FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP.QUANTIDADE, 0) QUANTIDADE, IP.VALOR_UNITARIO
              FROM VORTA_VEN.ITEM_PEDIDO IP
             WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.COMPOSICAO CO
                                WHERE CO.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)
            UNION ALL
            SELECT CO.SEQUENCIAL_PRODUTO_FILHO, NVL(IP.QUANTIDADE, 0) * NVL(CO.QUANTIDADE, 0),
                   IP.VALOR_UNITARIO
              FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.COMPOSICAO CO
             WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND CO.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO) X,
           VORTA_VEN.PRODUTO P
     WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO
     GROUP BY X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA,
              P.PESO_BRUTO
  )
 WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO AND QUANTIDADE <> 0
)sql";

// The same for the search, which binds only what the clerk types: the
// order's number is written into the text.
const char* const kPesquisaSaldo = R"sql(
SELECT CODIGO_PRODUTO "Código", DESCRICAO "Descrição", QUANTIDADE "Quantidade"
  FROM (
    SELECT X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
           P.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, P.PESO_BRUTO PESO,
           MAX(X.VALOR_UNITARIO) VALOR_UNITARIO,
           SUM(X.QUANTIDADE) -
           NVL((SELECT SUM(DI.QUANTIDADE)
                  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D,
                       VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
                 WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
                   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) QUANTIDADE
      FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP.QUANTIDADE, 0) QUANTIDADE, IP.VALOR_UNITARIO
              FROM VORTA_VEN.ITEM_PEDIDO IP
             WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.COMPOSICAO CO
                                WHERE CO.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)
            UNION ALL
            SELECT CO.SEQUENCIAL_PRODUTO_FILHO, NVL(IP.QUANTIDADE, 0) * NVL(CO.QUANTIDADE, 0),
                   IP.VALOR_UNITARIO
              FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.COMPOSICAO CO
             WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND CO.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO) X,
           VORTA_VEN.PRODUTO P
     WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO
     GROUP BY X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA,
              P.PESO_BRUTO
  )
 WHERE QUANTIDADE <> 0
)sql";

// The remaining list: every product, by the quantity to invoice.
const char* const kProduto = R"sql(
SELECT *
  FROM (
    SELECT X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
           P.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, P.PESO_BRUTO PESO,
           MAX(X.VALOR_UNITARIO) VALOR_UNITARIO,
           SUM(X.QUANTIDADE) -
           NVL((SELECT SUM(DI.QUANTIDADE)
                  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D,
                       VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
                 WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
                   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) QUANTIDADE
        FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP.QUANTIDADE_FATURAR, 0) QUANTIDADE,
             IP.VALOR_UNITARIO
              FROM VORTA_VEN.ITEM_PEDIDO IP
             WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.COMPOSICAO CO
                                WHERE CO.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)
            UNION ALL
            SELECT CO.SEQUENCIAL_PRODUTO_FILHO, NVL(IP.QUANTIDADE, 0) * NVL(CO.QUANTIDADE, 0),
                   IP.VALOR_UNITARIO
              FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.COMPOSICAO CO
             WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND CO.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO) X,
           VORTA_VEN.PRODUTO P
     WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO
     GROUP BY X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA,
              P.PESO_BRUTO
  )
 WHERE QUANTIDADE <> 0
 ORDER BY CODIGO_PRODUTO
)sql";

// The wholesaler's clients that are not blocked: among their block-history
// rows of the latest date, the highest one is not "B". The search takes the
// agent written into the text, as it binds only what the clerk types.
const char* const kClienteDoAgente = R"sql(
SELECT C.CODIGO_CLIENTE, C.NOME_FANTAZIA
  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C,
       VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE E.CODIGO_ENTIDADE = :CODIGO
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.TIPO = 'B'
                  AND H.DATA = (SELECT MAX(H2.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                                 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE)
                  AND H.ID_HISTORICO_BLOQUEIO =
                      (SELECT MAX(H3.ID_HISTORICO_BLOQUEIO)
                         FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3
                        WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H3.DATA = H.DATA))
)sql";

const char* const kPesquisaClientes = R"sql(
SELECT E.CODIGO_ENTIDADE "Código", C.NOME_FANTAZIA "Fantasia",
       E.NOME "Razão Social", E.CNPJ_CPF "CNPJ"
  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C,
       VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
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
const char* const kPesquisaCondicoes = R"sql(
SELECT CP.CODIGO_CONDICAO_PAGAMENTO "Código", CP.DESCRICAO "Descrição"
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS,
       VORTA_FIN.CLIENTE C
 WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The distributions of the order on screen, written into the text for the
// search.
const char* const kPesquisaDistribuicoes = R"sql(
SELECT D.ID_DISTRIBUICAO_VAZODAZO "Código Distribuição",
       D.CODIGO_CLIENTE "Código_Cliente", C.RAZAO_SOCIAL "Razão Social",
       CP.CODIGO_CONDICAO_PAGAMENTO "Cond. Pagamento"
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_FIN.CLIENTE C,
       VORTA_VEN.CONDICAO_PAGAMENTO CP
 WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = D.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kExcluiSemItens = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D
   WHERE D.SEQUENCIAL_PEDIDO = :PEDIDO
     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
                      WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO);
  COMMIT;
END;
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kDesfazDistribuicao = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM I
   WHERE I.ID_DISTRIBUICAO_VAZODAZO IN
         (SELECT D.ID_DISTRIBUICAO_VAZODAZO
            FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D
           WHERE D.ID_DISTRIBUICAO_VAZODAZO = :NUMERO
             AND D.SEQUENCIAL_PEDIDO = :PEDIDO);
  DELETE FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO
   WHERE ID_DISTRIBUICAO_VAZODAZO = :NUMERO
     AND SEQUENCIAL_PEDIDO = :PEDIDO;
  COMMIT;
END;
)sql";

const char* const kCondicaoPermitida = R"sql(
SELECT CP.DESCRICAO
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS,
       VORTA_FIN.CLIENTE C
 WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND C.CODIGO_CLIENTE = :CLIENTE
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
)sql";

// The highest price of the product in the order, or of the kit that holds it.
const char* const kPrecoProduto = R"sql(
SELECT NVL(MAX(IP.VALOR_UNITARIO), 0) VALOR_UNITARIO
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO P
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND (P.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO
        OR EXISTS (SELECT 1 FROM VORTA_VEN.COMPOSICAO CO, VORTA_VEN.PRODUTO F
                    WHERE CO.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                      AND F.SEQUENCIAL_PRODUTO = CO.SEQUENCIAL_PRODUTO_FILHO
                      AND F.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO))
)sql";

const char* const kPedido = R"sql(
SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,
       P.CODIGO_REPRESENTANTE || ' - ' || R.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.REPRESENTANTE R
 WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND R.CODIGO_REPRESENTANTE (+) = P.CODIGO_REPRESENTANTE
   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO
)sql";

const char* const kDistribuicao = R"sql(
SELECT * FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND ID_DISTRIBUICAO_VAZODAZO = :ID_DISTRIBUICAO_VAZODAZO
)sql";

const char* const kInsereDistribuicao = R"sql(
INSERT INTO VORTA_VEN.DISTRIBUICAO_VAZODAZO
  (ID_DISTRIBUICAO_VAZODAZO, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO)
VALUES
  (:ID_DISTRIBUICAO_VAZODAZO, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO)
)sql";

const char* const kAlteraDistribuicao = R"sql(
UPDATE VORTA_VEN.DISTRIBUICAO_VAZODAZO
   SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,
       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE ID_DISTRIBUICAO_VAZODAZO = :OLD_ID_DISTRIBUICAO_VAZODAZO
)sql";

const char* const kExcluiDistribuicao = R"sql(
DELETE FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO
 WHERE ID_DISTRIBUICAO_VAZODAZO = :OLD_ID_DISTRIBUICAO_VAZODAZO
)sql";

const char* const kItemDistribuicao = R"sql(
SELECT I.*, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
   AND I.ID_DISTRIBUICAO_VAZODAZO = :ID_DISTRIBUICAO_VAZODAZO
 ORDER BY I.ID_DISTRIBUICAO_VAZODAZO_ITEM
)sql";

const char* const kInsereItem = R"sql(
INSERT INTO VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM
  (ID_DISTRIBUICAO_VAZODAZO_ITEM, ID_DISTRIBUICAO_VAZODAZO, SEQUENCIAL_PRODUTO, QUANTIDADE,
   VALOR_UNITARIO)
VALUES
  (:ID_DISTRIBUICAO_VAZODAZO_ITEM, :ID_DISTRIBUICAO_VAZODAZO, :SEQUENCIAL_PRODUTO, :QUANTIDADE,
   :VALOR_UNITARIO)
)sql";

const char* const kAlteraItem = R"sql(
UPDATE VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
       VALOR_UNITARIO = :VALOR_UNITARIO
 WHERE ID_DISTRIBUICAO_VAZODAZO_ITEM = :OLD_ID_DISTRIBUICAO_VAZODAZO_ITEM
)sql";

const char* const kExcluiItem = R"sql(
DELETE FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM
 WHERE ID_DISTRIBUICAO_VAZODAZO_ITEM = :OLD_ID_DISTRIBUICAO_VAZODAZO_ITEM
   AND ID_DISTRIBUICAO_VAZODAZO = :OLD_ID_DISTRIBUICAO_VAZODAZO
)sql";

const char* const kDistribuicaoDoCliente = R"sql(
SELECT D.ID_DISTRIBUICAO_VAZODAZO, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,
       CP.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_VEN.CONDICAO_PAGAMENTO CP
 WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = D.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND D.CODIGO_CLIENTE = :CLIENTE
   AND D.SEQUENCIAL_PEDIDO = :PEDIDO
 ORDER BY D.ID_DISTRIBUICAO_VAZODAZO
)sql";

const char* const kQuantidadeItens = R"sql(
SELECT COUNT(*) QTDE FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM
 WHERE ID_DISTRIBUICAO_VAZODAZO = :NUMERO
)sql";

const char* const kItensDasDistribuicoes = R"sql(
SELECT COUNT(*) LINHAS, COUNT(DI.ID_DISTRIBUICAO_VAZODAZO_ITEM) ITENS
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI
 WHERE DI.ID_DISTRIBUICAO_VAZODAZO (+) = D.ID_DISTRIBUICAO_VAZODAZO
   AND D.SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

const char* const kDistribuicaoDoPedido = R"sql(
SELECT D.ID_DISTRIBUICAO_VAZODAZO, D.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CP.DESCRICAO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_FIN.CLIENTE C,
       VORTA_VEN.CONDICAO_PAGAMENTO CP
 WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = D.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND D.ID_DISTRIBUICAO_VAZODAZO = :NUMERO
   AND D.SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

void Avisa(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

TButton* Botao(TForm* form, const char* name, const char* caption, TWinControl* parent) {
  auto* b = make<TButton>(form, name, parent);
  b->Caption = caption;
  return b;
}

TLabel* Rotulo(TForm* form, const char* name, const char* caption) {
  auto* l = make<TLabel>(form, name, form);
  l->Caption = caption;
  return l;
}

}  // namespace

TF_PesquisaGlobal2* PesquisaDistribuicao(TComponent* owner, TF_PesquisaGlobal2*& criada) {
  if (!F_PesquisaGlobal2) {
    F_PesquisaGlobal2 = make<TF_PesquisaGlobal2>(owner, "F_PesquisaGlobal2");
    criada = F_PesquisaGlobal2;
  }
  return F_PesquisaGlobal2;
}

Variant SequencialCondicao(const std::string& codigo) {
  return BuscaValorCampo("VORTA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                         "CODIGO_CONDICAO_PAGAMENTO", Variant(Trim(codigo)));
}

Variant CondicaoPermitida(double sequencial, double cliente) {
  auto q = AbreQuery(kCondicaoPermitida,
                     {{"CLIENTE", Variant(cliente)}, {"CONDICAO", Variant(sequencial)}});
  if (q->IsEmpty()) return Variant();
  return Variant(q->FieldByName("DESCRICAO")->AsString());
}

// ---- item detail ------------------------------------------------------------------

TF_DistribuicaoVazodazoDetalhe::TF_DistribuicaoVazodazoDetalhe(TComponent* owner,
                                                               TF_DistribuicaoVazodazo* tela)
    : TF_DetailGrid2(owner), tela_(tela) {
  Caption = "Detalhes Distribuição";
  DS_Item = make<TDataSource>(this, "DS_Item");
  Label_Produto = Rotulo(this, "Label_Produto", "Produto");
  DBEdit_Produto = make<TDBEdit>(this, "DBEdit_Produto", this);
  DBEdit_Produto->bind(DS_Item, "CODIGO_PRODUTO");
  DBEdit_Produto->OnExit = [this](TObject* s) { DBEdit_ProdutoExit(s); };
  btnProduto = make<TSpeedButton>(this, "btnProduto", this);
  btnProduto->OnClick = [this](TObject* s) { btnProdutoClick(s); };
  DBEdit_Descricao = make<TDBEdit>(this, "DBEdit_Descricao", this);
  DBEdit_Descricao->bind(DS_Item, "DESCRICAO");
  DBEdit_Descricao->SetEnabled(false);
  Label_Quantidade = Rotulo(this, "Label_Quantidade", "Quantidade");
  DBEdit_Quantidade = make<TDBEdit>(this, "DBEdit_Quantidade", this);
  DBEdit_Quantidade->bind(DS_Item, "QUANTIDADE");
  DBEdit_Quantidade->OnExit = [this](TObject* s) { DBEdit_QuantidadeExit(s); };
  Label_ValorUnitario = Rotulo(this, "Label_ValorUnitario", "Valor Unitário");
  DBEdit_ValorUnitario = make<TDBEdit>(this, "DBEdit_ValorUnitario", this);
  DBEdit_ValorUnitario->bind(DS_Item, "VALOR_UNITARIO");
  DBEdit_ValorUnitario->SetEnabled(false);
  Q_Saldo = QueryDaTela(this, "Q_Saldo", kSaldoProduto);
  FirstTabField = DBEdit_Produto;
}

void TF_DistribuicaoVazodazoDetalhe::FormShow(TObject* Sender) {
  DS_Item->SetDataSet(MainTable);
  FirstTabField = tela_->quantidade != 0 ? DBEdit_Quantidade : DBEdit_Produto;
  ProdutoInicialDetalhe = MainTable->FieldByName("CODIGO_PRODUTO")->AsString();
  Q_Saldo->Close();
  if (tela_->quantidade != 0) AbreSaldo(ProdutoInicialDetalhe);
  TF_DetailGrid2::FormShow(Sender);
}

void TF_DistribuicaoVazodazoDetalhe::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_DetailGrid2::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F3 && ActiveControl() == DBEdit_Produto) {
    Key = 0;
    btnProduto->Click();
  }
}

void TF_DistribuicaoVazodazoDetalhe::AbreSaldo(const std::string& codigo) {
  Q_Saldo->Close();
  Q_Saldo->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(tela_->Pedido());
  Q_Saldo->ParamByName("CODIGO_PRODUTO").SetAsString(codigo);
  Q_Saldo->Open();
}

void TF_DistribuicaoVazodazoDetalhe::DBEdit_ProdutoExit(TObject*) {
  TField* codigo = MainTable->FieldByName("CODIGO_PRODUTO");
  // A product change loses the allowance of the item's own quantity.
  if (codigo->AsString() != ProdutoInicialDetalhe) tela_->quantidade = 0;
  ProdutoInicialDetalhe = codigo->AsString();
  if (Trim(codigo->AsString()).empty()) {
    Cancela();
    Close();
    return;
  }
  AbreSaldo(codigo->AsString());
  if (Q_Saldo->IsEmpty()) {
    Recusa("Este produto não consta na lista de produtos ou já foi distribuído ! ");
  }
  double saldo = Q_Saldo->FieldByName("QUANTIDADE")->AsFloat();
  if (saldo > 0) {
    MainTable->FieldByName("DESCRICAO")->SetValue(Q_Saldo->FieldByName("DESCRICAO")->Value());
    MainTable->FieldByName("SEQUENCIAL_PRODUTO")
        ->SetValue(Q_Saldo->FieldByName("SEQUENCIAL_PRODUTO")->Value());
    if (saldo < MainTable->FieldByName("QUANTIDADE")->AsFloat()) VerificaQuantidade(Avisa);
  }
  auto preco = AbreQuery(kPrecoProduto, {{"SEQUENCIAL_PEDIDO", Variant(tela_->Pedido())},
                                         {"CODIGO_PRODUTO", Variant(codigo->AsString())}});
  MainTable->FieldByName("VALOR_UNITARIO")
      ->SetAsFloat(preco->FieldByName("VALOR_UNITARIO")->AsFloat());
}

void TF_DistribuicaoVazodazoDetalhe::VerificaQuantidade(
    const std::function<void(const std::string&)>& Aviso) {
  if (!Q_Saldo->Active()) return;
  // A product with nothing left is not listed: only the item's own
  // quantity is available then.
  double saldo = Q_Saldo->IsEmpty() ? 0 : Q_Saldo->FieldByName("QUANTIDADE")->AsFloat();
  double disponivel = saldo + tela_->quantidade;
  TField* quantidade = MainTable->FieldByName("QUANTIDADE");
  if (Milesimos(quantidade->AsFloat()) > Milesimos(disponivel)) {
    Aviso("Quantidade Informada maior que disponível ! Qtde a ser inserida: " +
          FloatToStr(disponivel));
    quantidade->SetAsFloat(disponivel);
  }
}

void TF_DistribuicaoVazodazoDetalhe::DBEdit_QuantidadeExit(TObject*) { VerificaQuantidade(Avisa); }

void TF_DistribuicaoVazodazoDetalhe::btnProdutoClick(TObject*) {
  Variant codigo = F_PesquisaGlobal2->Open(
      StringReplace(kPesquisaSaldo, ":SEQUENCIAL_PEDIDO", NumeroSQL(tela_->Pedido()), true, false),
      1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_PRODUTO")->SetValue(codigo);
  DBEdit_ProdutoExit(DBEdit_Produto);
}

// ---- the screen ------------------------------------------------------------------

TF_DistribuicaoVazodazo::TF_DistribuicaoVazodazo(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Distribuição";
  KeyPreview = true;
  btnDesfazer = BotaoToolBar(this, ToolBar1, "btnDesfazer", "&Desfazer Distribuição", "");
  btnDesfazer->OnClick = [this](TObject* s) { btnDesfazerClick(s); };

  Label_Pedido = Rotulo(this, "Label_Pedido", "Pedido");
  lblPedido = Rotulo(this, "lblPedido", "");
  Label_Agente = Rotulo(this, "Label_Agente", "Agente");
  lblAgente = Rotulo(this, "lblAgente", "");
  Label_CondicaoPedido = Rotulo(this, "Label_CondicaoPedido", "Cond. Pagamento");
  lblCondicaoPedido = Rotulo(this, "lblCondicaoPedido", "");

  Label_Cliente = Rotulo(this, "Label_Cliente", "Cliente");
  edtCliente = make<TEdit>(this, "edtCliente", this);
  edtCliente->OnExit = [this](TObject* s) { edtClienteExit(s); };
  btnCliente = make<TSpeedButton>(this, "btnCliente", this);
  btnCliente->OnClick = [this](TObject* s) { btnClienteClick(s); };
  lblCliente = Rotulo(this, "lblCliente", "");

  Label_Condicao = Rotulo(this, "Label_Condicao", "Cond. Pagamento");
  edtCondicao = make<TEdit>(this, "edtCondicao", this);
  edtCondicao->SetText("0");
  edtCondicao->OnExit = [this](TObject* s) { edtCondicaoExit(s); };
  btnCondicao = make<TSpeedButton>(this, "btnCondicao", this);
  btnCondicao->OnClick = [this](TObject* s) { btnCondicaoClick(s); };
  lblCondicao = Rotulo(this, "lblCondicao", "");

  Label_Distribuicao = Rotulo(this, "Label_Distribuicao", "Distribuição");
  edtDistribuicao = make<TEdit>(this, "edtDistribuicao", this);
  edtDistribuicao->SetText("0");
  edtDistribuicao->OnExit = [this](TObject* s) { edtDistribuicaoExit(s); };
  btnDistribuicao = make<TSpeedButton>(this, "btnDistribuicao", this);
  btnDistribuicao->OnClick = [this](TObject* s) { btnDistribuicaoClick(s); };
  btnMostrar = Botao(this, "btnMostrar", "Mostrar", this);
  btnMostrar->OnClick = [this](TObject* s) { btnMostrarClick(s); };

  // Remaining list.
  Q_Pedido = QueryDaTela(this, "Q_Pedido", kPedido);
  Q_Produto = QueryDaTela(this, "Q_Produto", kProduto);
  Q_Produto->AfterOpen = [this](TDataSet& ds) {
    Formata(ds, "PESO", ",0.000");
    Formata(ds, "QUANTIDADE", ",0.000");
    Formata(ds, "VALOR_UNITARIO", "###,##0.00");
    B_Adiciona->SetEnabled(!ds.IsEmpty());
  };

  Q_Distribuicao = QueryDaTela(this, "Q_Distribuicao", kDistribuicao);
  UPD_Distribuicao = AtualizacaoDaQuery(this, "UPD_Distribuicao", Q_Distribuicao,
                                        {.InsertSQL = kInsereDistribuicao,
                                         .ModifySQL = kAlteraDistribuicao,
                                         .DeleteSQL = kExcluiDistribuicao});

  Q_ItemDistribuicao = QueryDaTela(this, "Q_ItemDistribuicao", kItemDistribuicao);
  UPD_ItemDistribuicao = AtualizacaoDaQuery(
      this, "UPD_ItemDistribuicao", Q_ItemDistribuicao,
      {.InsertSQL = kInsereItem, .ModifySQL = kAlteraItem, .DeleteSQL = kExcluiItem});
  Q_ItemDistribuicao->AfterOpen = [](TDataSet& ds) {
    Formata(ds, "QUANTIDADE", ",0.000");
    Formata(ds, "VALOR_UNITARIO", "###,##0.00");
  };
  Q_ItemDistribuicao->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_DISTRIBUICAO_VAZODAZO_ITEM")
        ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_DISTRIBUICAO_VAZODAZO_ITEM"));
    ds.FieldByName("ID_DISTRIBUICAO_VAZODAZO")->SetAsFloat(sequencial_distribuicao);
  };
  Q_ItemDistribuicao->BeforePost = [](TDataSet& ds) {
    if (ds.FieldByName("QUANTIDADE")->AsFloat() <= 0) {
      Recusa("Quantidade Informada deve ser maior que zero!");
    }
    // An item is only written for a product of the order.
    if (ds.FieldByName("SEQUENCIAL_PRODUTO")->IsNull()) {
      Recusa("Este produto não consta na lista de produtos ou já foi distribuído ! ");
    }
  };

  DS_Pedido = FonteDe(this, "DS_Pedido", Q_Pedido);
  DS_Produto = FonteDe(this, "DS_Produto", Q_Produto);
  DS_Distribuicao = FonteDe(this, "DS_Distribuicao", Q_Distribuicao);
  DS_ItemDistribuicao = FonteDe(this, "DS_ItemDistribuicao", Q_ItemDistribuicao);

  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  grpProduto = make<TGroupBox>(this, "grpProduto", this);
  grpProduto->Caption = "A Distribuir";
  grdProduto = make<TDBGrid>(this, "grdProduto", grpProduto);
  grdProduto->ReadOnly = true;
  grdProduto->SetDataSource(DS_Produto);
  for (const Coluna& c : {Coluna{"CODIGO_PRODUTO", "Código"}, Coluna{"DESCRICAO", "Produto"},
                          Coluna{"UNID_MEDIDA", "Unidade"}, Coluna{"QUANTIDADE", "Quantidade"},
                          Coluna{"VALOR_UNITARIO", "Vlr Unit"}, Coluna{"PESO", "Peso Médio"}})
    grdProduto->AddColumn(c.campo)->Title.Caption = c.titulo;

  grpItens = make<TGroupBox>(this, "grpItens", this);
  grpItens->Caption = "Distribuição";
  grdItens = make<TDBGrid>(this, "grdItens", grpItens);
  grdItens->ReadOnly = true;
  grdItens->SetDataSource(DS_ItemDistribuicao);
  for (const Coluna& c :
       {Coluna{"CODIGO_PRODUTO", "Código"}, Coluna{"DESCRICAO", "Produto"},
        Coluna{"CODIGO_UNIDADE_MEDIDA", "Unidade"}, Coluna{"QUANTIDADE", "Quantidade"},
        Coluna{"VALOR_UNITARIO", "Vlr Unit."}})
    grdItens->AddColumn(c.campo)->Title.Caption = c.titulo;
  grdItens->OnDblClick = [this](TObject*) { B_Modifica->Click(); };
  B_Adiciona = Botao(this, "B_Adiciona", "&Adiciona", grpItens);
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Modifica = Botao(this, "B_Modifica", "&Modifica", grpItens);
  B_Modifica->OnClick = [this](TObject* s) { B_ModificaClick(s); };
  B_Exclui = Botao(this, "B_Exclui", "&Exclui", grpItens);
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
}

TF_DistribuicaoVazodazo::~TF_DistribuicaoVazodazo() {
  if (pesquisaCriada_ && F_PesquisaGlobal2 == pesquisaCriada_) F_PesquisaGlobal2 = nullptr;
  if (F_DistribuicaoVazodazo == this) F_DistribuicaoVazodazo = nullptr;
}

double TF_DistribuicaoVazodazo::Pedido() const {
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return 0;
  return Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
}

double TF_DistribuicaoVazodazo::Cliente() const {
  return StrToFloatDef(Trim(edtCliente->Text()), 0);
}

void TF_DistribuicaoVazodazo::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  F_DistribuicaoVazodazoDetalhe = CriaDetalhe();
  PesquisaDistribuicao(this, pesquisaCriada_);
}

TF_DistribuicaoVazodazoDetalhe* TF_DistribuicaoVazodazo::CriaDetalhe() {
  return make<TF_DistribuicaoVazodazoDetalhe>(this, "F_DistribuicaoVazodazoDetalhe", nullptr, this);
}

void TF_DistribuicaoVazodazo::FormDestroy(TObject* Sender) {
  F_DistribuicaoVazodazoDetalhe = nullptr;  // owned by the screen, freed with it
  TF_Single_Form::FormDestroy(Sender);
}

void TF_DistribuicaoVazodazo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  lblCliente->Caption = "";
  lblCondicao->Caption = "";
  btnDesfazer->SetEnabled(false);
  Variant romaneio;
  if (F_Faturamento && F_Faturamento->Q_Romaneio->Active() && !F_Faturamento->Q_Romaneio->IsEmpty())
    romaneio = F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
  Q_Pedido->Open();
  lblPedido->Caption = Q_Pedido->FieldByName("NUMERO_PEDIDO")->AsString();
  if (TField* agente = Q_Pedido->FindField("NOME_FANTASIA_REPRESENTANTE"))
    lblAgente->Caption = agente->AsString();
  lblCondicaoPedido->Caption = Q_Pedido->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString() +
                               " - " + Q_Pedido->FieldByName("DESCRICAO")->AsString();
  Atualiza();
  AbreDistribuicao(0, 0, Pedido());
  if (edtCliente->CanFocus()) edtCliente->SetFocus();
}

void TF_DistribuicaoVazodazo::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_Single_Form::FormKeyDown(Sender, Key, Shift);
  TWinControl* ativo = ActiveControl();
  if (Key == VK_F9) {
    Key = 0;
    btnMostrar->Click();
  } else if (Key == VK_F3 && ativo == edtCliente) {
    Key = 0;
    btnCliente->Click();
  } else if (Key == VK_F3 && ativo == edtCondicao) {
    Key = 0;
    btnCondicao->Click();
  } else if (Key == VK_F3 && ativo == edtDistribuicao) {
    Key = 0;
    btnDistribuicao->Click();
  } else if (Key == VK_RETURN && ativo == edtDistribuicao) {
    Key = 0;
    edtDistribuicaoExit(edtDistribuicao);
    B_Adiciona->Click();
  }
}

void TF_DistribuicaoVazodazo::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_Single_Form::FormClose(Sender, Action);
  // Every action leaves the header saved; a header still being changed is
  // one the clerk never confirmed.
  if (Q_Distribuicao->Active() && Q_Distribuicao->State() != dsBrowse)
    Q_Distribuicao->CancelUpdates();
}

void TF_DistribuicaoVazodazo::Foca(TWinControl* Controle) {
  if (ActiveControl() == Controle || !Controle->CanFocus()) return;
  DropFocus();
  Controle->SetFocus();
}

void TF_DistribuicaoVazodazo::ExigeCliente() {
  if (Cliente() > 0) return;
  MessageDlg(kInformeCliente, mtWarning, {mbOK});
  Foca(edtCliente);
  Abort();
}

void TF_DistribuicaoVazodazo::Atualiza() {
  Q_Produto->Close();
  Q_Produto->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(Pedido());
  Q_Produto->Open();
}

void TF_DistribuicaoVazodazo::AbreDistribuicao(double numero, double cliente, double pedido) {
  Q_Distribuicao->Close();
  Q_Distribuicao->ParamByName("ID_DISTRIBUICAO_VAZODAZO").SetAsFloat(numero);
  Q_Distribuicao->ParamByName("CODIGO_CLIENTE").SetAsFloat(cliente);
  Q_Distribuicao->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
  Q_Distribuicao->Open();
}

void TF_DistribuicaoVazodazo::AbreItensDistribuicao(double numero) {
  Q_ItemDistribuicao->Close();
  Q_ItemDistribuicao->ParamByName("ID_DISTRIBUICAO_VAZODAZO").SetAsFloat(numero);
  Q_ItemDistribuicao->Open();
}

double TF_DistribuicaoVazodazo::PreencheDistribuicao(const std::string& codigo_condicao,
                                                     double cliente) {
  // A condition that does not exist, or that the client may not use, would
  // be written as it stands: the header is given up and the clerk told.
  Variant condicao = SequencialCondicao(codigo_condicao);
  if (condicao.IsNull() || CondicaoPermitida(condicao.AsFloat(), cliente).IsNull()) {
    Q_Distribuicao->CancelUpdates();
    Recusa(kNaoPermitida, mtWarning, edtCondicao);
  }
  Q_Distribuicao->FieldByName("CODIGO_CLIENTE")->SetAsFloat(cliente);
  Q_Distribuicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(condicao);
  return Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_VAZODAZO")->AsFloat();
}

bool TF_DistribuicaoVazodazo::LocalizaDistribuicaoCliente(double cliente, double pedido) {
  auto q = AbreQuery(kDistribuicaoDoCliente,
                     {{"CLIENTE", Variant(cliente)}, {"PEDIDO", Variant(pedido)}});
  if (q->IsEmpty()) return false;
  if (!q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull()) {
    edtCondicao->SetText(q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
    lblCondicao->Caption = q->FieldByName("DESCRICAO")->AsString();
    sequencial_condicao = q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  }
  sequencial_distribuicao = q->FieldByName("ID_DISTRIBUICAO_VAZODAZO")->AsFloat();
  edtDistribuicao->SetText(NumeroSQL(sequencial_distribuicao));
  btnMostrarClick(this);
  return true;
}

void TF_DistribuicaoVazodazo::ValidaItensDistribuicao(bool todas, double numero) {
  if (!todas) {
    auto q = AbreQuery(kQuantidadeItens, {{"NUMERO", Variant(numero)}});
    if (q->FieldByName("QTDE")->AsFloat() > 0) return;
    MessageDlg("A distribuição de código " + FloatToStr(numero) + " não possue itens. Verifique.",
               mtInformation, {mbOK});
    TEdit* foco = edtDistribuicao->Showing() ? edtDistribuicao : edtCliente;
    if (foco->CanFocus()) foco->SetFocus();
    btnMostrarClick(this);
    Abort();
  }
  auto q = AbreQuery(kItensDasDistribuicoes, {{"PEDIDO", Variant(Pedido())}});
  if (q->FieldByName("LINHAS")->AsFloat() <= q->FieldByName("ITENS")->AsFloat()) return;
  MessageDlg("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.",
             mtInformation, {mbOK});
  auto bloco = NovaQuery(kExcluiSemItens);
  bloco->ParamByName("PEDIDO").SetAsFloat(Pedido());
  bloco->ExecSQL();
}

void TF_DistribuicaoVazodazo::Grava() {
  ExigeCliente();
  const double cliente = Cliente();
  const double pedido = Pedido();
  const double numero = StrToFloatDef(Trim(edtDistribuicao->Text()), 0);
  if (numero != 0) {
    AbreDistribuicao(numero, cliente, pedido);
    // Another wholesaler's or another order's number is not this header.
    if (Q_Distribuicao->IsEmpty()) {
      Recusa("Distribuição não Cadastrada. Por Favor Verifique!");
    }
    Q_Distribuicao->Edit();
    sequencial_distribuicao = PreencheDistribuicao(edtCondicao->Text(), cliente);
  } else if (LocalizaDistribuicaoCliente(cliente, pedido)) {
    Q_Distribuicao->Edit();
  } else {
    AbreDistribuicao(0, 0, 0);
    Q_Distribuicao->Insert();
    Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_VAZODAZO")
        ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_DISTRIBUICAO_VAZODAZO"));
    Q_Distribuicao->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
    sequencial_distribuicao = PreencheDistribuicao(edtCondicao->Text(), cliente);
  }
  GravaCabecalho(cliente, pedido);
}

void TF_DistribuicaoVazodazo::GravaCabecalho(double cliente, double pedido) {
  try {
    NaTransacao(*Q_Distribuicao->Database(), [&] {
      Q_Distribuicao->Post();
      Q_Distribuicao->ApplyUpdates();
      Q_Distribuicao->CommitUpdates();
      AbreDistribuicao(StrToFloatDef(Trim(edtDistribuicao->Text()), 0), cliente, pedido);
    });
  } catch (...) {
    Q_Distribuicao->CancelUpdates();
    throw;
  }
}

void TF_DistribuicaoVazodazo::Cancela() {
  Q_Distribuicao->CancelUpdates();
  AbreDistribuicao(StrToFloatDef(Trim(edtDistribuicao->Text()), 0), Cliente(), Pedido());
}

void TF_DistribuicaoVazodazo::edtClienteExit(TObject*) {
  edtDistribuicao->SetText("0");
  const double cliente = Cliente();
  if (cliente <= 0) return;
  auto q = AbreQuery(kClienteDoAgente,
                     {{"CODIGO", Variant(cliente)},
                      {"REPRESENTANTE", Q_Pedido->FieldByName("CODIGO_REPRESENTANTE")->Value()}});
  if (q->IsEmpty()) {
    Recusa("Cliente bloqueado ou não pertence a este Agente!",
           mtError);  // the focus stays on the customer
  }
  lblCliente->Caption = q->FieldByName("NOME_FANTAZIA")->AsString();
  if (LocalizaDistribuicaoCliente(cliente, Pedido())) return;
  Atualiza();
  AbreDistribuicao(0, cliente, Pedido());
  AbreItensDistribuicao(0);
  edtCondicao->SetText("0");
  lblCondicao->Caption = "";
  edtDistribuicao->SetText("0");
}

void TF_DistribuicaoVazodazo::btnClienteClick(TObject*) {
  Variant codigo = F_PesquisaGlobal2->Open(
      StringReplace(kPesquisaClientes, ":CODIGO_REPRESENTANTE",
                    NumeroSQL(Q_Pedido->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()), true,
                    false),
      1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  edtCliente->SetText(codigo.AsString());
  edtClienteExit(edtCliente);
}

void TF_DistribuicaoVazodazo::edtCondicaoExit(TObject*) {
  const std::string codigo = Trim(edtCondicao->Text());
  if (codigo.empty() || codigo == "0") return;
  ExigeCliente();
  Variant condicao = SequencialCondicao(codigo);
  Variant descricao =
      condicao.IsNull() ? Variant() : CondicaoPermitida(condicao.AsFloat(), Cliente());
  if (descricao.IsNull()) {
    lblCondicao->Caption = "";
    Recusa(kNaoPermitida);  // the code stays for the clerk to correct
  }
  sequencial_condicao = condicao.AsFloat();
  lblCondicao->Caption = descricao.AsString();
}

void TF_DistribuicaoVazodazo::btnCondicaoClick(TObject*) {
  ExigeCliente();
  Variant codigo = F_PesquisaGlobal2->Open(
      StringReplace(kPesquisaCondicoes, ":CODIGO_CLIENTE", NumeroSQL(Cliente()), true, false), 1,
      pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  edtCondicao->SetText(codigo.AsString());
  edtCondicaoExit(edtCondicao);
}

void TF_DistribuicaoVazodazo::btnMostrarClick(TObject*) {
  ExigeCliente();
  const double numero = StrToFloatDef(Trim(edtDistribuicao->Text()), 0);
  Atualiza();
  AbreDistribuicao(numero, Cliente(), Pedido());
  AbreItensDistribuicao(numero);
  btnDesfazer->SetEnabled(!Q_ItemDistribuicao->IsEmpty());
}

void TF_DistribuicaoVazodazo::edtDistribuicaoExit(TObject*) {
  const double numero = StrToFloatDef(Trim(edtDistribuicao->Text()), 0);
  if (numero == 0) return;
  // Only the distributions of the order on screen can be taken up here.
  auto q = AbreQuery(kDistribuicaoDoPedido,
                     {{"NUMERO", Variant(numero)}, {"PEDIDO", Variant(Pedido())}});
  if (q->IsEmpty()) {
    Recusa("Distribuição não Cadastrada. Por Favor Verifique!");
  }
  edtCliente->SetText(q->FieldByName("CODIGO_CLIENTE")->AsString());
  lblCliente->Caption = q->FieldByName("RAZAO_SOCIAL")->AsString();
  edtCondicao->SetText(q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull()
                           ? "0"
                           : q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  lblCondicao->Caption = q->FieldByName("DESCRICAO")->AsString();
  sequencial_condicao = q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  sequencial_distribuicao = numero;
  btnDesfazer->SetEnabled(true);
  bool outra =
      !Q_ItemDistribuicao->Active() ||
      Q_ItemDistribuicao->ParamByName("ID_DISTRIBUICAO_VAZODAZO").Value().AsFloat() != numero;
  if (outra) btnMostrarClick(this);
}

void TF_DistribuicaoVazodazo::btnDistribuicaoClick(TObject*) {
  Variant numero = F_PesquisaGlobal2->Open(
      StringReplace(kPesquisaDistribuicoes, ":SEQUENCIAL_PEDIDO", NumeroSQL(Pedido()), true, false),
      1, pgWordSearch, 1, 3);
  if (numero.IsNull()) return;
  edtDistribuicao->SetText(numero.AsString());
  edtDistribuicaoExit(edtDistribuicao);
}

void TF_DistribuicaoVazodazo::btnDesfazerClick(TObject*) {
  const double numero = StrToFloatDef(Trim(edtDistribuicao->Text()), 0);
  if (MessageDlg("Deseja desfazer a Distribuição " + FloatToStr(numero) + " ?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  // Only a distribution of the order on screen is undone.
  auto bloco = NovaQuery(kDesfazDistribuicao);
  bloco->ParamByName("NUMERO").SetAsFloat(numero);
  bloco->ParamByName("PEDIDO").SetAsFloat(Pedido());
  bloco->ExecSQL();
  edtDistribuicao->SetText("0");
  btnMostrarClick(this);
}

void TF_DistribuicaoVazodazo::B_AdicionaClick(TObject*) {
  Grava();
  quantidade = 0;
  AbreItensDistribuicao(sequencial_distribuicao);
  F_DistribuicaoVazodazoDetalhe->NovoRegistro(Q_ItemDistribuicao);
  Atualiza();
  edtDistribuicao->SetText(NumeroSQL(sequencial_distribuicao));
  AbreItensDistribuicao(sequencial_distribuicao);
  if (edtCliente->CanFocus()) edtCliente->SetFocus();
  ValidaItensDistribuicao(false, sequencial_distribuicao);
}

void TF_DistribuicaoVazodazo::B_ModificaClick(TObject*) {
  Grava();
  if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
  quantidade = Q_ItemDistribuicao->FieldByName("QUANTIDADE")->AsFloat();
  F_DistribuicaoVazodazoDetalhe->AlteraRegistro(Q_ItemDistribuicao);
  Atualiza();
  ValidaItensDistribuicao(false, sequencial_distribuicao);
}

void TF_DistribuicaoVazodazo::B_ExcluiClick(TObject*) {
  Grava();
  if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
  F_DistribuicaoVazodazoDetalhe->ExcluiRegistro(Q_ItemDistribuicao);
  Atualiza();
  ValidaItensDistribuicao(false, sequencial_distribuicao);
}

void TF_DistribuicaoVazodazo::B_SairClick(TObject* Sender) {
  Atualiza();
  if (!Q_Produto->IsEmpty() &&
      MessageDlg("Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", mtInformation,
                 mbYesNo) != mrYes) {
    if (edtCliente->CanFocus()) edtCliente->SetFocus();
    return;
  }
  ValidaItensDistribuicao(true, 0);
  TF_Single_Form::B_SairClick(Sender);
}

}  // namespace vorta
