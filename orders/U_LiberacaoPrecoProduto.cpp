/*
 * Keeps a price release sheet in which a clerk sets prices for many products under one header of
 * company, client, representative, price table and payment condition, for a period of two dates.
 * Leaving a header field looks up its code and can fill the fields after it, down to the
 * condition, whose lookup reloads the list. The list keeps the key it was opened with, and its
 * rows are priced, stored and deleted under that key, whatever the header holds by then. A row
 * reaches the database from the handler that runs before its post. An incomplete key leaves the
 * grid locked.
 */
#include "orders/U_LiberacaoPrecoProduto.h"

#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoProdutoPadrao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Company 0 is an entry made up here for the whole set; a real company is listed when
// PERMISSAO_EMPRESA returns 1 for it. The '09' format keeps a place for the sign, so company 5
// reads "( 05) " and then its name.
constexpr const char* kSqlEmpresas = R"sql(
SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM DUAL
UNION
SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2
)sql";

constexpr const char* kSqlParametros = R"sql(
SELECT NVL(LIBERAR_PRECO_ACORDO_QTDE_NEG, 0) LIBERAR_PRECO_ACORDO_QTDE_NEG
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The standard products with the releases of the header and period (both
// dates within a release's period), those without, at the table's minimum
// price, and the other products released for the header and period. The
// columns are named in the first branch so that an empty sheet still knows
// its prices are numbers.
constexpr const char* kSqlProdutos = R"sql(
SELECT /*PRG #6575*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,
       TO_NUMBER(SUBSTR(VORTA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50)) ORDEM, P.DESCRICAO,
       MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(L.PRECO_LIBERADO) PRECO_LIBERADO,
       MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO, MAX(L.COMISSAO) COMISSAO,
       MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO,
       L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA, 1 PADRAO
  FROM VORTA_VEN.LIBERACAO_PRECO_PRODUTO LP, VORTA_VEN.PRODUTO P,
       VORTA_VEN.LIBERACAO_PRECO L
 WHERE P.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO
   AND L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND L.CODIGO_EMPRESA = :empresa
   AND L.CODIGO_REPRESENTANTE = :representante
   AND L.CODIGO_CLIENTE = :cliente
   AND L.SEQUENCIAL_TABELA_PRECO = :tabela_preco
   AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :condicao_pagamento
   AND TRUNC(:data_vencimento) BETWEEN L.DATA_VENCIMENTO
                                    AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
   AND TRUNC(:data_vencimento_final) BETWEEN L.DATA_VENCIMENTO
                                          AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
 GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
          L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0)
UNION ALL
SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,
       TO_NUMBER(SUBSTR(VORTA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50)) ORDEM, P.DESCRICAO,
       VORTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:tabela_preco, P.SEQUENCIAL_PRODUTO,
                                               :empresa, :cliente, :condicao_pagamento,
                                               :data_vencimento, P.SEQUENCIAL_LINHA,
                                               CL.SEQUENCIAL_REGIAO_VENDA,
                                               :representante) PRECO_ANTERIOR,
       0 PRECO_LIBERADO, 0 ALTERA_COMISSAO, 0 COMISSAO, 0 PESO_MINIMO_LIBERACAO,
       0 SEQUENCIAL_CONDICAO_PAGAMENTO, 0 VENDA_LIBERADA, 1 PADRAO
  FROM VORTA_VEN.LIBERACAO_PRECO_PRODUTO LP, VORTA_VEN.PRODUTO P, VORTA_FIN.CLIENTE CL
 WHERE P.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO
   AND CL.CODIGO_CLIENTE(+) = :cliente
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.LIBERACAO_PRECO L
                    WHERE L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                      AND L.CODIGO_EMPRESA = :empresa
                      AND L.CODIGO_REPRESENTANTE = :representante
                      AND L.CODIGO_CLIENTE = :cliente
                      AND L.SEQUENCIAL_TABELA_PRECO = :tabela_preco
                      AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :condicao_pagamento
                      AND TRUNC(:data_vencimento) BETWEEN L.DATA_VENCIMENTO
                          AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
                      AND TRUNC(:data_vencimento_final) BETWEEN L.DATA_VENCIMENTO
                          AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))
UNION ALL
SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,
       TO_NUMBER(SUBSTR(VORTA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50)) ORDEM, P.DESCRICAO,
       MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(L.PRECO_LIBERADO) PRECO_LIBERADO,
       MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO, MAX(L.COMISSAO) COMISSAO,
       MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO,
       L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA, 0 PADRAO
  FROM VORTA_VEN.PRODUTO P, VORTA_VEN.LIBERACAO_PRECO L
 WHERE L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.LIBERACAO_PRECO_PRODUTO LP
                    WHERE LP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
   AND L.CODIGO_EMPRESA = :empresa
   AND L.CODIGO_REPRESENTANTE = :representante
   AND L.CODIGO_CLIENTE = :cliente
   AND L.SEQUENCIAL_TABELA_PRECO = :tabela_preco
   AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :condicao_pagamento
   AND TRUNC(:data_vencimento) BETWEEN L.DATA_VENCIMENTO
                                    AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
   AND TRUNC(:data_vencimento_final) BETWEEN L.DATA_VENCIMENTO
                                          AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
 GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
          L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0)
 ORDER BY ORDEM
)sql";

// Writes one row of the sheet: the releases of the header whose period
// holds both dates take the row, or a new one is made. A release without a
// condition counts as condition 0. A row released at 0 writes nothing.
constexpr const char* kSqlAtualiza = R"sql(
BEGIN
  IF :preco_liberado <> 0 THEN
    UPDATE VORTA_VEN.LIBERACAO_PRECO
       SET PRECO_ANTERIOR = :preco_anterior,
           PRECO_LIBERADO = :preco_liberado,
           PESO_MINIMO_LIBERACAO = DECODE(:rede, 1, NULL, :peso_minimo_liberacao),
           DATA_VENCIMENTO = :data_vencimento,
           DATA_VENCIMENTO_FINAL = :data_vencimento_final,
           COMISSAO = :comissao,
           ALTERA_COMISSAO = :altera_comissao,
           REDE = :rede,
           VENDA_LIBERADA = :venda_liberada,
           LIBERADO_PRECO_FORA_ALCADA = :liberado_preco_fora_alcada
     WHERE SEQUENCIAL_PRODUTO = :sequencial_produto
       AND CODIGO_EMPRESA = :codigo_empresa
       AND CODIGO_REPRESENTANTE = :codigo_representante
       AND CODIGO_CLIENTE = :codigo_cliente
       AND SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco
       AND NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :sequencial_condicao_pagamento
       AND TRUNC(:data_vencimento) BETWEEN DATA_VENCIMENTO
                                        AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)
       AND TRUNC(:data_vencimento_final) BETWEEN DATA_VENCIMENTO
                                              AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO);
    IF SQL%ROWCOUNT = 0 THEN
      INSERT INTO VORTA_VEN.LIBERACAO_PRECO
        (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, CODIGO_CLIENTE,
         SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO,
         PRECO_ANTERIOR, PRECO_LIBERADO, PESO_MINIMO_LIBERACAO, DATA_VENCIMENTO,
         DATA_VENCIMENTO_FINAL, COMISSAO, ALTERA_COMISSAO, REDE, VENDA_LIBERADA,
         LIBERADO_PRECO_FORA_ALCADA, USUARIO)
      VALUES
        (:id_liberacao_preco, :codigo_empresa, :codigo_representante, :codigo_cliente,
         :sequencial_tabela_preco, DECODE(:sequencial_condicao_pagamento, 0, NULL,
                                          :sequencial_condicao_pagamento),
         :sequencial_produto, :preco_anterior, :preco_liberado,
         DECODE(:rede, 1, NULL, :peso_minimo_liberacao), :data_vencimento,
         :data_vencimento_final, :comissao, :altera_comissao, :rede, :venda_liberada,
         :liberado_preco_fora_alcada, USER);
    END IF;
  END IF;
  COMMIT;
END;
)sql";

// A release is deleted when its period holds both header dates, the same test the listing and the
// update use. With the header at the 10th to the 15th, a release from the 1st to the 31st goes,
// while one from the 12th to the 31st stays. A release without a final date counts as a single
// day, and one without a condition matches condition 0. The three statements must keep the same
// test, or a listed row could not be changed or deleted.
constexpr const char* kSqlExcluiLiberacoes = R"sql(
DELETE FROM VORTA_VEN.LIBERACAO_PRECO
 WHERE SEQUENCIAL_PRODUTO = :sequencial_produto
   AND CODIGO_EMPRESA = :codigo_empresa
   AND CODIGO_REPRESENTANTE = :codigo_representante
   AND CODIGO_CLIENTE = :codigo_cliente
   AND SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco
   AND NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :sequencial_condicao_pagamento
   AND TRUNC(:data_vencimento) BETWEEN DATA_VENCIMENTO AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)
   AND TRUNC(:data_vencimento_final) BETWEEN DATA_VENCIMENTO
                                          AND NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)
)sql";

// The sales region comes from a subquery rather than a join, so that a client code with no row
// gives a null region instead of hiding the product. An empty result therefore means that the
// product code does not exist.
constexpr const char* kSqlProduto = R"sql(
SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO,
       VORTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:tabela_preco, P.SEQUENCIAL_PRODUTO, :empresa,
                                               :cliente, :condicao_pagamento, :data_vencimento,
                                               P.SEQUENCIAL_LINHA,
                                               (SELECT CL.SEQUENCIAL_REGIAO_VENDA
                                                  FROM VORTA_FIN.CLIENTE CL
                                                 WHERE CL.CODIGO_CLIENTE = :cliente)) PRECO_MINIMO
  FROM VORTA_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :codigo_produto
)sql";

// Links marked as excluded, by date or by user, do not count. The order is descending and
// NumEdit2Exit takes the first row, so a client served by representatives 12 and 40 is proposed
// with 40.
constexpr const char* kSqlRepresentantesDoCliente = R"sql(
SELECT ER.CODIGO_ENTIDADE
  FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR, VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE ER
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
   AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
   AND ER.ID_ENTIDADE = R.ID_ENTIDADE
 ORDER BY ER.CODIGO_ENTIDADE DESC
)sql";

// NVL is needed in the last test: a null CANCELADO compared with 1 gives neither true nor false,
// and a table that was never cancelled would drop out.
constexpr const char* kSqlTabelasDoRepresentante = R"sql(
SELECT T.NUMERO_TABELA
  FROM VORTA_VEN.TABELA_PRECO T, VORTA_VEN.TABELA_PRECO_REPRESENTANTE TR
 WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(T.CANCELADO, 0) <> 1
)sql";

// A table number is looked up together with the company, so the same number under two companies
// leads to two different tables. TIPO_PRECO decides in NumEdit3Exit whether a payment condition
// can be typed.
constexpr const char* kSqlTabela = R"sql(
SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,
       TIPO_PRECO
  FROM VORTA_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The table set in the client's own record, used as a fallback when the typed number is not found.
// It has to belong to the chosen company and not be cancelled; otherwise the header is left
// without a table.
constexpr const char* kSqlTabelaDoCliente = R"sql(
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.TABELA_PRECO T
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(T.CANCELADO, 0) <> 1
)sql";

// The proposed condition hangs on the client's situation, not on the client directly: client to
// situation, situation to condition. It is proposed as a code, which NumEdit4Exit then looks up
// and checks like a typed one.
constexpr const char* kSqlCondicaoDaSituacao = R"sql(
SELECT CP.CODIGO_CONDICAO_PAGAMENTO
  FROM VORTA_FIN.CLIENTE C, VORTA_FIN.CONDICAO_SITUACAO S, VORTA_VEN.CONDICAO_PAGAMENTO CP
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
)sql";

constexpr const char* kSqlCondicao = R"sql(
SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO
  FROM VORTA_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
)sql";

// DISTINCT is needed because the join gives one row per representative link: a client with three
// current links would be listed three times. The join also leaves out clients without a current
// link, which NumEdit2Exit would refuse anyway.
constexpr const char* kSqlPesquisaClientes = R"sql(
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE E.ID_ENTIDADE = C.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
 ORDER BY 2
)sql";

// The representatives of the sheet's client, and the tables of the box's
// company that a representative sells by.
constexpr const char* kSqlPesquisaRepresentantes = R"sql(
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR, VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
   AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
   AND E.ID_ENTIDADE = R.ID_ENTIDADE
 ORDER BY 2
)sql";

// Keeps to the same tables as kSqlTabelasDoRepresentante, so the search offers what the client's
// lookup could propose. A change to one filter belongs in the other too.
constexpr const char* kSqlPesquisaTabelas = R"sql(
SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM VORTA_VEN.TABELA_PRECO T, VORTA_VEN.TABELA_PRECO_REPRESENTANTE TR
 WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(T.CANCELADO, 0) <> 1
)sql";

// The products a row may be typed with: those that are not standard.
constexpr const char* kSqlPesquisaProdutos = R"sql(
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM VORTA_VEN.PRODUTO P
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.LIBERACAO_PRECO_PRODUTO LP
                    WHERE LP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
)sql";

using TParametrosPesquisa = std::vector<std::pair<std::string, Variant>>;

// A code that came out of a search, as the header field shows it.
std::string TextoDoCodigo(const Variant& codigo) {
  // A numeric code arrives as a floating value and is written without decimals, so 1234.0 becomes
  // "1234". Other codes are kept as text, without the blanks around them.
  return codigo.IsNumeric() ? FormatFloat("0", codigo.AsFloat()) : Trim(codigo.AsString());
}

const char* const kCondicaoNaoPermitida =
    "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !";
const char* const kClienteInativoPrecoProduto =
    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
const char* const kAgenteInativoPrecoProduto =
    "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
const char* const kRodapeVendaLiberada =
    "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar bloqueada na tabela de preço";

// A sheet row is held to the clerk's ranges joined per kind: the widest
// bounds of each kind, in order of their minimum, and only the last of them
// decides. Shows the refusal; sets nothing.
TFaixaLiberacao FaixaDaPlanilha(double PrecoAnterior, double PrecoLiberado) {
  // The divisor is the former price. Q_ProdutosBeforePost calls this when the former price is
  // above the released one, so with a released price of zero or more the divisor is above zero.
  // Another caller has to keep to that.
  const double percentual = Arredonda(2, (PrecoAnterior - PrecoLiberado) / PrecoAnterior * 100);
  const double valor = Arredonda(2, PrecoAnterior - PrecoLiberado);
  // Ranges of one kind are merged, even when they leave a gap: a percentage range of 0 to 5 and
  // one of 10 to 15 become 0 to 15, and 7% passes. The bounds of a kind "V" range are amounts,
  // although the columns are named as percentages.
  auto faixas = AbreQuery(
      R"sql(
SELECT F.TIPO_FAIXA, MIN(F.PERCENTUAL_MINIMO) PERCENTUAL_MINIMO,
       MAX(F.PERCENTUAL_MAXIMO) PERCENTUAL_MAXIMO
  FROM VORTA_VEN.FAIXA_LIBERACAO_PRECO F, VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER U
 WHERE U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO
   AND TRIM(U.USUARIO) = TRIM(USER)
 GROUP BY F.TIPO_FAIXA
 ORDER BY 2
)sql");
  // A clerk with no range at all can still release a price through the special permission; the
  // result then says so, and the row is stored with the mark for a price beyond the ranges.
  if (faixas->IsEmpty()) {
    if (PermitePrecoForaFaixa()) return TFaixaLiberacao::ForaComPermissao;
    MessageDlg("Usuário não tem permissão para liberação de preço.", mtWarning, {mbOK});
    return TFaixaLiberacao::Recusada;
  }
  // The last row is the kind with the highest minimum. Take a price going from 80 to 72, which is
  // 8 in money and 10%. With a percentage range of 0 to 5 and a "V" range of 2 to 9, the "V" row
  // comes last, 8 lies between 2 and 9, and the price is accepted although 10% is beyond the other
  // range.
  faixas->Last();
  const std::string tipo = faixas->FieldByName("TIPO_FAIXA")->AsString();
  // Kind "V" compares the difference in money and any other kind the percentage. Both bounds are
  // included, so a discount equal to the maximum is accepted.
  const double comparado = tipo == "V" ? valor : percentual;
  if (faixas->FieldByName("PERCENTUAL_MINIMO")->AsFloat() <= comparado &&
      comparado <= faixas->FieldByName("PERCENTUAL_MAXIMO")->AsFloat())
    return TFaixaLiberacao::Dentro;
  // Asked after the range test has failed, so a price inside the range is not marked as released
  // by special permission.
  if (PermitePrecoForaFaixa()) return TFaixaLiberacao::ForaComPermissao;
  MessageDlg("Usuário não tem permissão de liberação de preço de " +
                 (tipo == "V" ? FormatFloat("R$ ##,###,##0.0000", PrecoLiberado)
                              : FloatToStr(percentual) + "%"),
             mtWarning, {mbOK});
  return TFaixaLiberacao::Recusada;
}
}  // namespace

TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Planilha de Liberação";
  // Creates the controls and datasets and ties their events to the methods below. Nothing is
  // opened here: FormShow does that, once the dates and the company that the list's parameters
  // need are in place.
  QEmpresa = QueryDaTela(this, "QEmpresa", kSqlEmpresas);
  DS_Empresa = FonteDe(this, "DS_Empresa", QEmpresa);
  // A table in memory whose single row gives the company box a field to be bound to. The choice is
  // read back from the box through Empresa(), and nothing of this table goes to the database.
  M_EmpresaEscolhida = make<TMemTable>(this, "M_EmpresaEscolhida");
  M_EmpresaEscolhida->FieldDefs.Add("CODIGO_EMPRESA", ftFloat);
  DS_EmpresaEscolhida = FonteDe(this, "DS_EmpresaEscolhida", M_EmpresaEscolhida);
  make<TLabel>(this, "lblEmpresa", this)->Caption = "Empresa";
  dblEmpresa = make<TDBLookupComboBox>(this, "dblEmpresa", this);
  dblEmpresa->bind(DS_EmpresaEscolhida, "CODIGO_EMPRESA");
  dblEmpresa->ListSource = DS_Empresa;
  dblEmpresa->KeyField = "CODIGO_EMPRESA";
  dblEmpresa->ListField = "RAZAO_SOCIAL";
  dblEmpresa->OnCloseUp = [this](TObject* s) { dblEmpresaCloseUp(s); };
  // A header field: its label, the edit, its search button (F3 in the edit
  // clicks it while it is enabled) and the label naming what it holds.
  auto campo = [this](const char* nome, const char* rotulo, TLabel*& nomeRotulo,
                      void (TF_LiberacaoPrecoProduto::*saida)(TObject*), TSpeedButton*& botao,
                      const char* dica, void (TF_LiberacaoPrecoProduto::*pesquisa)(TObject*)) {
    make<TLabel>(this, std::string("lbl") + nome, this)->Caption = rotulo;
    auto* e = make<TEdit>(this, nome, this);
    botao = make<TSpeedButton>(this, std::string("b_") + nome, this);
    botao->Hint = dica;
    botao->OnClick = [this, pesquisa](TObject* s) { (this->*pesquisa)(s); };
    // The button's pointer is copied into the handler, because the reference parameter it comes
    // from ends with this call while the handler lives on with the edit. Clearing the key keeps F3
    // from being handled a second time.
    e->OnKeyDown = [b = botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3 && b->Enabled()) {
        key = 0;
        b->Click();
      }
    };
    // The exit goes through ConsultaCabecalho and not straight to the lookup, so that the list
    // follows the key whether the lookup succeeds or raises. A new header field should be tied in
    // the same way.
    e->OnExit = [this, saida](TObject* s) { ConsultaCabecalho(saida, s); };
    nomeRotulo = make<TLabel>(this, std::string("lblNome") + nome, this);
    return e;
  };
  NumEdit2 = campo("NumEdit2", "Cliente", lblCliente, &TF_LiberacaoPrecoProduto::NumEdit2Exit,
                   b_cliente, "Pesquisa Clientes", &TF_LiberacaoPrecoProduto::b_clienteClick);
  NumEdit1 = campo("NumEdit1", "Representante", lblRepresentante,
                   &TF_LiberacaoPrecoProduto::NumEdit1Exit, b_representante,
                   "Pesquisa Representantes", &TF_LiberacaoPrecoProduto::b_representanteClick);
  NumEdit3 =
      campo("NumEdit3", "Tabela de Preço", lblTabela, &TF_LiberacaoPrecoProduto::NumEdit3Exit,
            b_tabela, "Pesquisa Tabela de Preços", &TF_LiberacaoPrecoProduto::b_tabelaClick);
  NumEdit4 = campo("NumEdit4", "Condição", lblCondicao, &TF_LiberacaoPrecoProduto::NumEdit4Exit,
                   b_condicao, "Pesquisa Condições de Pagamento",
                   &TF_LiberacaoPrecoProduto::b_condicaoClick);
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", this);
  CheckBox1->Caption = "Rede";
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  make<TLabel>(this, "lblData", this)->Caption = "Data";
  DataInicial = make<TcxDateEdit>(this, "DataInicial", this);
  DataFinal = make<TcxDateEdit>(this, "DataFinal", this);
  // Leaving the final date reloads the list, storing the row being typed first. The initial date
  // has no such handler: a change to it shows once the list is reloaded by the final date, by
  // "Execute" or by a header lookup.
  DataFinal->OnExit = [this](TObject* s) { b_executeClick(s); };
  b_execute = BotaoToolBar(this, ToolBar1, "b_execute", "Execute", "Execute");
  b_execute->OnClick = [this](TObject* s) { b_executeClick(s); };
  B_Adiciona = BotaoToolBar(this, ToolBar1, "B_Adiciona", "&Incluir", "Incluir");
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Exclui = BotaoToolBar(this, ToolBar1, "B_Exclui", "&Excluir", "Excluir");
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  B_Exclui->SetEnabled(false);
  b_produtos = BotaoToolBar(this, ToolBar1, "b_produtos", "&Produtos Padrão", "Produtos Padrão");
  b_produtos->OnClick = [this](TObject* s) { b_produtosClick(s); };
  pnlRodape = make<TPanel>(this, "pnlRodape", this);
  // The menu items hold no action of their own; they press the toolbar buttons, so the handlers
  // stay in one place.
  for (auto [nome, titulo, atalho, botao] :
       {std::tuple{"Execute1", "Execute", "F9", b_execute},
        {"Incluir1", "&Incluir", "Ctrl+Ins", B_Adiciona},
        {"Excluir1", "&Excluir", "Ctrl+Del", B_Exclui},
        {"ProdutosPadrao1", "&Produtos Padrão", "", b_produtos}})
    ItemMenu(this, PopupMenu3, nome, titulo, atalho, [b = botao](TObject*) { PressionaBotao(b); });

  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  // Releases of one product that fit the header are grouped, and the row shows their lowest prices
  // and highest commission and weight. Two releases at 9.50 and 9.20 give one row at 9.20, but two
  // rows when one of them has VENDA_LIBERADA set and the other not. PADRAO tells the standard
  // products, 1, from the others, 0.
  Q_Produtos = QueryDaTela(this, "Q_Produtos", kSqlProdutos);
  // With cached updates a post keeps the row in memory and sends nothing to the server by itself,
  // which suits a list built from a union. The writing is done by Q_ProdutosBeforePost, and the
  // next reload reads the stored values back.
  Q_Produtos->CachedUpdates = true;
  Q_Produtos->BeforeOpen = [this](TDataSet& d) { Q_ProdutosBeforeOpen(d); };
  Q_Produtos->AfterOpen = [this](TDataSet& d) { Q_ProdutosAfterOpen(d); };
  Q_Produtos->AfterScroll = [this](TDataSet& d) { Q_ProdutosAfterScroll(d); };
  Q_Produtos->AfterInsert = [this](TDataSet& d) { Q_ProdutosAfterInsert(d); };
  Q_Produtos->BeforePost = [this](TDataSet& d) { Q_ProdutosBeforePost(d); };
  DS_Produtos = FonteDe(this, "DS_Produtos", Q_Produtos);
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  DTVProduto = make<TcxGridDBTableView>(this, "DTVProduto");
  DTVProduto->DataController.SetDataSource(DS_Produtos);
  cxGrid1->AddLevel(DTVProduto);
  const std::pair<const char*, const char*> colunas[] = {
      {"Código", "CODIGO_PRODUTO"},
      {"Descrição", "DESCRICAO"},
      {"Peso Mínimo", "PESO_MINIMO_LIBERACAO"},
      {"Preço Tabela", "PRECO_ANTERIOR"},
      {"Preço Liberado", "PRECO_LIBERADO"},
      {"Forçar Venda Liberada", "VENDA_LIBERADA"},
      {"", "ALTERA_COMISSAO"},
      {"Comissão", "COMISSAO"}};
  for (const auto& [titulo, coluna] : colunas) {
    TcxGridDBColumn* c = DTVProduto->CreateColumn();
    c->Caption = titulo;
    c->DataBinding.FieldName = coluna;
  }
  for (const char* marca : {"VENDA_LIBERADA", "ALTERA_COMISSAO"})
    DTVProduto->GetColumnByFieldName(marca)->Properties.CheckBox = true;
  // The description and the table price come from the product's lookup and cannot be typed. The
  // released price is measured against that table price, so opening the column for editing would
  // let the clerk change the base of the range test.
  for (const char* fixa : {"DESCRICAO", "PRECO_ANTERIOR"})
    DTVProduto->GetColumnByFieldName(fixa)->Options.Editing = false;
  // Typing or changing a code looks the product up at once, so the row has its description,
  // internal number and table price before it can be posted.
  DTVProduto->GetColumnByFieldName("CODIGO_PRODUTO")->Properties.OnChange = [this](TObject*) {
    BuscaProdutoPlanilha(Trim(Q_Produtos->FieldByName("CODIGO_PRODUTO")->AsString()));
  };
  DTVProduto->GetColumnByFieldName("PESO_MINIMO_LIBERACAO")->Properties.OnChange =
      [this](TObject*) {
        PesoMinimoValidate(Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO")->AsString());
      };
  TcxGridDBColumn* codigo = DTVProduto->GetColumnByFieldName("CODIGO_PRODUTO");
  codigo->Properties.OnButtonClick = [this](TObject*, int) { PesquisaProduto(); };
  cxGrid1->OnKeyDown = [this, codigo](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && DTVProduto->FocusedColumn() == codigo) {
      key = 0;
      PesquisaProduto();
    }
  };
  DTVProduto->OnDblClick = [this](TObject*) { PressionaBotao(b_cliente); };
  DTVProduto->OnFocusedRecordChanged = [this](TObject*) { AtualizaRodape(); };
  // The footer depends on the focused column, and the focus can move by row or by column, so both
  // events refresh it.
  DTVProduto->OnFocusedItemChanged = [this](TObject*, TcxGridDBColumn*, TcxGridDBColumn*) {
    AtualizaRodape();
  };
}

TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto() = default;

// A box with nothing chosen counts as company 0.
double TF_LiberacaoPrecoProduto::Empresa() const { return ValorOuZero(dblEmpresa->KeyValue()); }

bool TF_LiberacaoPrecoProduto::CabecalhoEscolhido() const { return Chave().Escolhida(); }

TF_LiberacaoPrecoProduto::TChave TF_LiberacaoPrecoProduto::Chave() const {
  // The company is read from the box at the time of the call, while the other four come from the
  // last lookups. Text typed in a header field and not yet looked up is therefore not part of the
  // key.
  return {Empresa(), v_codigo_representante, v_codigo_cliente, v_sequencial_tabela_preco,
          v_sequencial_condicao_pagamento};
}

// A key that fell back to 0 (a code that is no client, a table not found)
// leaves no header to write under: the row being typed is given up and the
// list goes back to what an empty header shows, with the grid and "Incluir"
// locked. Another complete header is listed again, once the row being typed
// is stored under the header it was typed for.
void TF_LiberacaoPrecoProduto::SegueCabecalho() {
  // A closed list has nothing to follow, and an unchanged key needs no reload. This is also what
  // makes the call harmless after NumEdit4Exit has already listed the new key.
  if (!Q_Produtos->Active() || Chave() == chaveAberta_) return;
  if (CabecalhoEscolhido()) {
    b_executeClick(this);
    return;
  }
  if (Q_Produtos->Editing()) Q_Produtos->Cancel();
  ReabreProdutos();
}

void TF_LiberacaoPrecoProduto::ConsultaCabecalho(void (TF_LiberacaoPrecoProduto::*Saida)(TObject*),
                                                 TObject* Sender) {
  // The mark holds for one pass. A lookup can reach b_executeClick by way of NumEdit4Exit; if the
  // row being typed is refused there, the mark is set and SegueCabecalho is skipped below. Without
  // it the same row would be posted again at once and the clerk would see the same refusal twice.
  v_linha_recusada = false;
  try {
    (this->*Saida)(Sender);
  } catch (...) {
    // A row still being typed under a complete header was just refused
    // (its post raised) or waits for the clerk to correct the header: it
    // is not posted a second time behind his back.
    if (!Q_Produtos->Editing() || !CabecalhoEscolhido()) SegueCabecalho();
    // The exception goes on after the list has been brought into line, so the refusal still stops
    // whatever started the lookup.
    throw;
  }
  // The row refused on the way waits for the clerk, not for a second try.
  if (!v_linha_recusada) SegueCabecalho();
}

// The table typed is looked up again among the new company's: one of the
// other company's is no table of this one, and the grid locks as for a
// table that does not exist.
void TF_LiberacaoPrecoProduto::dblEmpresaCloseUp(TObject*) {
  // Forgets the last search, so that JaConsultado cannot skip the lookup: the table's text is the
  // same as before, but the company it is looked up in has changed.
  v_campo_pesquisado = nullptr;
  ConsultaCabecalho(&TF_LiberacaoPrecoProduto::NumEdit3Exit, NumEdit3);
  // Reloads when the list already belongs to the key, for instance when the same company was
  // picked again. If a refused row kept the list under the former company the keys differ, and the
  // row is left to the clerk.
  if (Chave() == chaveAberta_) b_executeClick(this);
}

void TF_LiberacaoPrecoProduto::ReabreProdutos() {
  Q_Produtos->Close();
  // The grid and the buttons are locked before the opening and unlocked by Q_ProdutosAfterOpen. If
  // the opening fails, as it does on a reversed period, they stay locked over a closed list.
  B_Adiciona->SetEnabled(false);
  B_Exclui->SetEnabled(false);
  cxGrid1->SetEnabled(false);
  Q_Produtos->Open();
}

std::pair<TDateTime, TDateTime> TF_LiberacaoPrecoProduto::Periodo() const {
  // The dates are read from the boxes at each call, and equal dates are accepted as a period of
  // one day. The code that follows a call counts on a refused period not returning.
  const TDateTime inicial = StrToDate(DataInicial->Text());
  const TDateTime final_ = StrToDate(DataFinal->Text());
  // No release's period could hold a reversed one: it would be stored and
  // never listed or matched again.
  if (inicial > final_) Recusa("Data inicial não pode ser maior que a final !", mtWarning);
  return {inicial, final_};
}

bool TF_LiberacaoPrecoProduto::PermiteAcordoQtdeNegociada() {
  // Read again at each call, because the parameter belongs to the company and the box may have
  // changed. A company without a parameter row counts as not allowing it.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(Variant(Empresa()));
  Q_Parametros->Open();
  return !Q_Parametros->IsEmpty() &&
         ValorOuZero(Q_Parametros->FieldByName("LIBERAR_PRECO_ACORDO_QTDE_NEG")->Value()) == 1;
}

void TF_LiberacaoPrecoProduto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The dates come from the server's clock, not the workstation's. They have to be set before
  // ReabreProdutos, since opening the list reads both boxes through Periodo.
  const std::string hoje = FormatDateTime("dd/mm/yyyy", DateOf(DataHoraServidor()));
  DataInicial->SetText(hoje);
  DataFinal->SetText(hoje);
  QEmpresa->Close();
  QEmpresa->Open();
  M_EmpresaEscolhida->Close();
  M_EmpresaEscolhida->CreateDataSet();
  M_EmpresaEscolhida->Append();
  M_EmpresaEscolhida->FieldByName("CODIGO_EMPRESA")->SetValue(Variant(ValorOuZero(EmpresaAtual())));
  M_EmpresaEscolhida->Post();
  dblEmpresa->SetKeyValue(M_EmpresaEscolhida->FieldByName("CODIGO_EMPRESA")->Value());
  ReabreProdutos();
  if (dblEmpresa->CanFocus()) dblEmpresa->SetFocus();
  pnlRodape->Caption = "";
}

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(TDataSet&) {
  auto p = [this](const char* nome, const Variant& v) {
    Q_Produtos->ParamByName(nome).SetValue(v);
  };
  // Takes the key the list is about to be opened with, and fills the parameters from this copy.
  // SegueCabecalho compares the header with it later, and storing, deleting and pricing use it, so
  // listing and writing agree on the header.
  chaveAberta_ = Chave();
  const auto [inicial, final_] = Periodo();
  p("empresa", Variant(chaveAberta_.Empresa));
  p("representante", Variant(chaveAberta_.Representante));
  p("cliente", Variant(chaveAberta_.Cliente));
  p("tabela_preco", Variant(chaveAberta_.Tabela));
  p("condicao_pagamento", Variant(chaveAberta_.Condicao));
  p("data_vencimento", Variant(inicial));
  p("data_vencimento_final", Variant(final_));
}

void TF_LiberacaoPrecoProduto::AjustaPesoMinimo() {
  if (!Q_Produtos->Active()) return;
  // The test on the box comes first, so with "Rede" ticked the company's parameter is not read.
  // The column can be typed in when the company allows it or when the table's price varies with
  // the units sold.
  const bool acordo = !CheckBox1->Checked() && PermiteAcordoQtdeNegociada();
  TcxGridDBColumn* coluna = DTVProduto->GetColumnByFieldName("PESO_MINIMO_LIBERACAO");
  coluna->Options.Editing = acordo || v_variacao_unidade_vendida != 0;
  TField* campo = Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO");
  // The same field serves two purposes. A table with variation 1 takes a forecast quantity, shown
  // without decimals, even with "Rede" ticked; otherwise, where the company allows it, it is a
  // minimum weight with three decimals. With neither, the caption stays as it was and the column
  // is closed to typing.
  if (v_variacao_unidade_vendida == 1) {
    coluna->Caption = "Qtde Prevista";
    campo->DisplayFormat = ",0";
  } else if (acordo) {
    coluna->Caption = "Peso Mínimo";
    campo->DisplayFormat = ",0.000";
  }
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(TDataSet&) {
  // The list opens even for an incomplete header, and then shows rows without letting them be
  // touched. Deletion is offered for a product that is not standard, PADRAO 0, because a standard
  // one stays on the sheet with or without a release.
  const bool cabecalho = CabecalhoEscolhido();
  B_Adiciona->SetEnabled(cabecalho);
  cxGrid1->SetEnabled(cabecalho);
  B_Exclui->SetEnabled(cabecalho && !Q_Produtos->IsEmpty() &&
                       ValorOuZero(Q_Produtos->FieldByName("PADRAO")->Value()) == 0);
  for (const char* dinheiro : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
    Q_Produtos->FieldByName(dinheiro)->DisplayFormat = ",0.00";
  // A starting format; AjustaPesoMinimo has to come after it, since it replaces the format when
  // the column takes a quantity.
  Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO")->DisplayFormat = ",0.000";
  AjustaPesoMinimo();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(TDataSet&) {
  // Repeats the test made on opening, because the answer changes from row to row.
  B_Exclui->SetEnabled(CabecalhoEscolhido() && !Q_Produtos->IsEmpty() &&
                       ValorOuZero(Q_Produtos->FieldByName("PADRAO")->Value()) == 0);
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(TDataSet& d) {
  // A typed row counts as a product outside the standard list, which makes it one that "Excluir"
  // accepts. The two marks start at 0 because they are sent to the database as they stand in the
  // row.
  d.FieldByName("PADRAO")->SetValue(Variant(0));
  d.FieldByName("ALTERA_COMISSAO")->SetValue(Variant(0));
  d.FieldByName("VENDA_LIBERADA")->SetValue(Variant(0));
}

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(TDataSet& d) {
  // The row is the list's: it is written under the header the list was
  // opened for, whatever header the clerk has typed since.
  const TChave& chave = chaveAberta_;
  if (Trim(d.FieldByName("CODIGO_PRODUTO")->AsString()).empty() || !chave.Escolhida()) {
    // Cancel takes the row out of editing and Abort then stops the post that is under way; without
    // Abort the post would go on with a row that is no longer there. The caller receives a silent
    // EAbort, which BuscaProdutoPlanilha expects.
    d.Cancel();
    Abort();
  }
  // The period, unlike the key, is the one in the boxes now. It is read before the checks and the
  // writing, so a reversed period stops the row before anything is stored.
  const auto [inicial, final_] = Periodo();
  auto num = [&d](const char* c) { return ValorOuZero(d.FieldByName(c)->Value()); };
  if (num("PRECO_LIBERADO") == 0) {
    d.FieldByName("COMISSAO")->SetValue(Variant(0));
    d.FieldByName("ALTERA_COMISSAO")->SetValue(Variant(0));
  }
  // The condition was checked when it was typed, but the row may be posted much later, so it is
  // checked again against the list's key. Condition 0 means none and needs no check.
  if (chave.Condicao != 0 && !CondicaoPermitida(chave.Cliente, chave.Tabela, chave.Condicao))
    Recusa(kCondicaoNaoPermitida);
  int foraDaAlcada = 0;
  // A discount is what needs the clerk's ranges; a price equal to the table's or above it is
  // stored without asking. From 50 to 50 or 55 there is no test, from 50 to 49 there is.
  if (num("PRECO_ANTERIOR") > num("PRECO_LIBERADO")) {
    switch (FaixaDaPlanilha(num("PRECO_ANTERIOR"), num("PRECO_LIBERADO"))) {
      case TFaixaLiberacao::Dentro:
        break;
      case TFaixaLiberacao::ForaComPermissao:
        foraDaAlcada = 1;
        break;
      case TFaixaLiberacao::Recusada:
        // FaixaDaPlanilha has already shown the reason, so the post is stopped without a second
        // message. The row stays in editing with what was typed.
        Abort();
    }
  }
  const bool rede = CheckBox1->Checked();
  // The statement updates the fitting releases or inserts one, and commits by itself, so each row
  // is final once posted. An update also gives the release the header's dates: one from the 1st to
  // the 31st, posted with the header at the 10th to the 15th, ends up as the 10th to the 15th. The
  // number is drawn from the sequence before it is known whether an insert is needed, so gaps in
  // it are normal.
  ExecutaSQL(kSqlAtualiza,
             {{"id_liberacao_preco", Variant(ProximoSequencial("VORTA_VEN.SQ_LIBERACAO_PRECO"))},
              {"codigo_empresa", Variant(chave.Empresa)},
              {"codigo_representante", Variant(chave.Representante)},
              {"codigo_cliente", Variant(chave.Cliente)},
              {"sequencial_tabela_preco", Variant(chave.Tabela)},
              {"sequencial_condicao_pagamento", Variant(chave.Condicao)},
              {"sequencial_produto", d.FieldByName("SEQUENCIAL_PRODUTO")->Value()},
              {"preco_anterior", d.FieldByName("PRECO_ANTERIOR")->Value()},
              {"preco_liberado", Variant(num("PRECO_LIBERADO"))},
              {"peso_minimo_liberacao", d.FieldByName("PESO_MINIMO_LIBERACAO")->Value()},
              {"data_vencimento", Variant(inicial)},
              {"data_vencimento_final", Variant(final_)},
              {"comissao", d.FieldByName("COMISSAO")->Value()},
              {"altera_comissao", d.FieldByName("ALTERA_COMISSAO")->Value()},
              {"rede", Variant(rede ? 1 : 0)},
              {"venda_liberada", d.FieldByName("VENDA_LIBERADA")->Value()},
              {"liberado_preco_fora_alcada", Variant(foraDaAlcada)}});
}

// A row left without a product (the blank one that Tab or Enter opens)
// holds nothing to store: it is dropped, and the action that posted it goes
// on.
void TF_LiberacaoPrecoProduto::PostaEmEdicao() {
  // Dropping the blank row here, before the post, matters: Q_ProdutosBeforePost would drop it too,
  // but by raising, and that would stop the action of the caller.
  if (!Q_Produtos->Editing()) return;
  if (Trim(Q_Produtos->FieldByName("CODIGO_PRODUTO")->AsString()).empty()) {
    Q_Produtos->Cancel();
    return;
  }
  Q_Produtos->Post();
}

// A row whose post is refused (the refusal is shown) stays being typed in
// the list it was typed into: the list is not reloaded under it, and the
// field being left is not held by the row's refusal, so that the clerk can
// go back to the row and correct it.
void TF_LiberacaoPrecoProduto::b_executeClick(TObject*) {
  try {
    // Has to come before the reload, which closes the dataset and would lose the row being typed.
    // An EAbort is taken as a refusal already shown; any other exception goes on to the caller.
    PostaEmEdicao();
  } catch (const EAbort&) {
    v_linha_recusada = true;
    return;
  }
  ReabreProdutos();
}

void TF_LiberacaoPrecoProduto::CheckBox1Click(TObject*) { AjustaPesoMinimo(); }

void TF_LiberacaoPrecoProduto::B_AdicionaClick(TObject*) {
  // A refused row raises here and, unlike in b_executeClick, is not caught: no new row is started
  // until the clerk has corrected the old one.
  PostaEmEdicao();
  // A header typed while the row before could not be stored: the new row
  // is the new header's.
  SegueCabecalho();
  // The test looks at the list's key, since that is what the new row will be stored under, and not
  // at the header fields.
  if (!Q_Produtos->Active() || !chaveAberta_.Escolhida()) return;
  Q_Produtos->Append();
  if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick(TObject*) {
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  // A row being inserted is stored nowhere yet: giving it up is the whole
  // of its deletion, and the row it was started from stays as it is.
  if (Q_Produtos->State() == dsInsert) {
    Q_Produtos->Cancel();
    return;
  }
  // Takes the row out of editing before its releases are deleted; if the post is refused, nothing
  // is deleted. The delete then goes by the product and the list's key, not by the release's own
  // number, so it removes every release of the product that fits the period.
  PostaEmEdicao();
  const auto [inicial, final_] = Periodo();
  ExecutaSQL(kSqlExcluiLiberacoes,
             {{"sequencial_produto", Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")->Value()},
              {"codigo_empresa", Variant(chaveAberta_.Empresa)},
              {"codigo_representante", Variant(chaveAberta_.Representante)},
              {"codigo_cliente", Variant(chaveAberta_.Cliente)},
              {"sequencial_tabela_preco", Variant(chaveAberta_.Tabela)},
              {"sequencial_condicao_pagamento", Variant(chaveAberta_.Condicao)},
              {"data_vencimento", Variant(inicial)},
              {"data_vencimento_final", Variant(final_)}});
  // The row leaves the screen by this reload, not by a delete on the dataset.
  b_executeClick(this);
}

void TF_LiberacaoPrecoProduto::b_produtosClick(TObject*) {
  {
    // The inner block ends the dialog's life before the list is reloaded. The reload is needed
    // because the first two parts of the list are built from the standard products.
    Owned<TF_LiberacaoPrecoProdutoPadrao> padrao(
        make<TF_LiberacaoPrecoProdutoPadrao>(&Application()));
    padrao->ShowModal();
  }
  b_executeClick(this);
}

void TF_LiberacaoPrecoProduto::B_SairClick(TObject* Sender) {
  // A refused row raises before the inherited method is reached, so the form stays open with the
  // row still there to be corrected.
  PostaEmEdicao();
  TF_Single_Form5::B_SairClick(Sender);
}

// ---- the header ---------------------------------------------------------------------

void TF_LiberacaoPrecoProduto::NumEdit2Exit(TObject*) {
  // Looks up the client and then fills the rest of the header in a fixed order: representative,
  // table, condition, list. The order matters, since the tables are chosen by the representative
  // just found and the condition by the table and the client.
  if (JaConsultado(NumEdit2)) return;
  v_codigo_cliente = 0;
  const std::string entidade = Trim(NumEdit2->Text());
  lblCliente->Caption.clear();
  if (entidade.empty()) return;
  const Variant idEntidade =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", Variant(entidade));
  const Variant cliente =
      BuscaValorCampo("VORTA_FIN.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", idEntidade);
  lblCliente->Caption =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", idEntidade).AsString();
  // An entity that is no client shows its name but leaves the client at 0, so the key is
  // incomplete and the grid gets locked. An inactive client also stays at 0, because the value is
  // set after that check.
  if (cliente.IsNull()) return;
  if (EntidadeAtiva(idEntidade) != 1) Recusa(kClienteInativoPrecoProduto, mtError);
  v_codigo_cliente = cliente.AsFloat();
  auto representantes = AbreQuery(kSqlRepresentantesDoCliente, {{"CODIGO_CLIENTE", cliente}});
  if (representantes->IsEmpty())
    Recusa(
        "Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!",
        mtError);
  NumEdit1->SetText(representantes->Fields(0)->AsString());
  // Setting the text does not look the code up, so the exit is called by hand. It must finish
  // before the tables are read, as it sets the representative used in that query.
  NumEdit1Exit(NumEdit1);
  auto tabelas = AbreQuery(kSqlTabelasDoRepresentante,
                           {{"CODIGO_REPRESENTANTE", Variant(v_codigo_representante)},
                            {"CODIGO_EMPRESA", Variant(Empresa())}});
  NumEdit3->SetText(tabelas->IsEmpty() ? "" : tabelas->Fields(0)->AsString());
  // Called even with an empty number: the lookup then finds no table and falls back on the one in
  // the client's record.
  NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::NumEdit1Exit(TObject*) {
  if (JaConsultado(NumEdit1)) return;
  v_codigo_representante = 0;
  const Variant idEntidade = BuscaValorCampo("VORTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE",
                                             Variant(Trim(NumEdit1->Text())));
  const Variant representante =
      BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", idEntidade);
  if (!representante.IsNull()) {
    v_codigo_representante = representante.AsFloat();
    if (EntidadeAtiva(idEntidade) != 1) {
      // The value was set just above and has to go back to 0 before the refusal, or the rows could
      // be listed and stored for an inactive representative.
      v_codigo_representante = 0;
      Recusa(kAgenteInativoPrecoProduto, mtError);
    }
  }
  lblRepresentante->Caption =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", idEntidade).AsString();
}

void TF_LiberacaoPrecoProduto::NumEdit3Exit(TObject*) {
  if (JaConsultado(NumEdit3)) return;
  v_sequencial_tabela_preco = 0;
  auto tabela = AbreQuery(kSqlTabela, {{"NUMERO_TABELA", Variant(Trim(NumEdit3->Text()))},
                                       {"CODIGO_EMPRESA", Variant(Empresa())}});
  if (!tabela->IsEmpty()) {
    v_sequencial_tabela_preco =
        ValorOuZero(tabela->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    lblTabela->Caption = tabela->FieldByName("DESCRICAO")->AsString();
    v_variacao_unidade_vendida =
        ValorOuZero(tabela->FieldByName("VARIACAO_UNIDADE_VENDIDA")->Value());
    // A table of type "UN" takes no payment condition: the field and its search are closed, and
    // the empty text passed to NumEdit4Exit sets the condition to 0 and reloads the list.
    const bool unica = tabela->FieldByName("TIPO_PRECO")->AsString() == "UN";
    NumEdit4->SetEnabled(!unica);
    b_condicao->SetEnabled(!unica);
    if (unica) {
      NumEdit4->SetText("");
      NumEdit4Exit(NumEdit4);
      return;
    }
    // The condition is proposed anew whenever a table is found, so one typed earlier is replaced
    // by that of the client's situation, or by none.
    auto condicao =
        AbreQuery(kSqlCondicaoDaSituacao, {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
    NumEdit4->SetText(condicao->IsEmpty() ? "" : condicao->Fields(0)->AsString());
    NumEdit4Exit(NumEdit4);
    return;
  }
  // The typed number was not found in this company, so the client's own table takes its place,
  // number and description included. If that one is not found either, the table stays at 0 and the
  // key is incomplete.
  auto doCliente = AbreQuery(kSqlTabelaDoCliente, {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)},
                                                   {"CODIGO_EMPRESA", Variant(Empresa())}});
  if (doCliente->IsEmpty()) {
    lblTabela->Caption.clear();
    return;
  }
  v_sequencial_tabela_preco =
      ValorOuZero(doCliente->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
  v_variacao_unidade_vendida =
      ValorOuZero(doCliente->FieldByName("VARIACAO_UNIDADE_VENDIDA")->Value());
  NumEdit3->SetText(doCliente->FieldByName("NUMERO_TABELA")->AsString());
  lblTabela->Caption = doCliente->FieldByName("DESCRICAO")->AsString();
}

void TF_LiberacaoPrecoProduto::NumEdit4Exit(TObject*) {
  if (JaConsultado(NumEdit4)) return;
  // Reset before the lookup, so a code that is unknown or refused cannot leave the former
  // condition in force under the new text.
  v_sequencial_condicao_pagamento = 0;
  const std::string codigo = Trim(NumEdit4->Text());
  // No condition is a valid choice here, stored as condition 0 in the key, so an empty field lists
  // the products instead of being refused.
  if (codigo.empty()) {
    lblCondicao->Caption.clear();
    b_executeClick(this);
    return;
  }
  auto condicao = AbreQuery(kSqlCondicao, {{"CODIGO_CONDICAO_PAGAMENTO", Variant(codigo)}});
  if (condicao->IsEmpty()) {
    Application().MessageBox("Condição não informada ou não cadastrada!", "Atenção",
                             MB_OK | MB_ICONWARNING);
    if (NumEdit4->CanFocus()) NumEdit4->SetFocus();
    return;
  }
  const double seq = ValorOuZero(condicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
  // Permission depends on client, table and condition together, which is why the condition is
  // looked up after the other two. The new value is set below, after the refusal had its chance.
  if (!CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, seq)) {
    lblCondicao->Caption.clear();
    Recusa(kCondicaoNaoPermitida, mtWarning, NumEdit4);
  }
  v_sequencial_condicao_pagamento = seq;
  lblCondicao->Caption = condicao->FieldByName("DESCRICAO")->AsString();
  b_executeClick(this);
}

// ---- the searches -------------------------------------------------------------------

void TF_LiberacaoPrecoProduto::PesquisaCabecalho(TEdit* Campo, const std::string& Sql,
                                                 int Resultado, int Operador, int CampoPadrao,
                                                 const TParametrosPesquisa& Parametros) {
  if (Campo->CanFocus()) Campo->SetFocus();
  const Variant escolhido =
      F_PesquisaGlobal5->Open(Sql, Resultado, "", pgWordSearch, Operador, CampoPadrao, Parametros);
  // Nothing chosen leaves the field and the last lookup as they were.
  if (escolhido.IsNull()) return;
  Campo->SetText(TextoDoCodigo(escolhido));
  // The focus stays in the field, so its lookup is run by hand. The field and its text are noted
  // after it succeeds: if it raises, leaving the field looks the code up again.
  Campo->OnExit(Campo);
  v_campo_pesquisado = Campo;
  v_texto_pesquisado = Campo->Text();
}

bool TF_LiberacaoPrecoProduto::JaConsultado(TEdit* Campo) {
  // After a search the field has been looked up already, and leaving it would repeat the lookup
  // and the reload. The note serves once, and only if the text is the same: code 15 from the
  // search, then changed by hand to 16, is looked up.
  if (Campo != v_campo_pesquisado) return false;
  v_campo_pesquisado = nullptr;
  return Campo->Text() == v_texto_pesquisado;
}

void TF_LiberacaoPrecoProduto::b_clienteClick(TObject*) {
  PesquisaCabecalho(NumEdit2, kSqlPesquisaClientes, 1, 3, 2, {});
}

void TF_LiberacaoPrecoProduto::b_representanteClick(TObject*) {
  PesquisaCabecalho(NumEdit1, kSqlPesquisaRepresentantes, 1, 3, 2,
                    {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)}});
}

void TF_LiberacaoPrecoProduto::b_tabelaClick(TObject*) {
  PesquisaCabecalho(NumEdit3, kSqlPesquisaTabelas, 1, 3, 2,
                    {{"CODIGO_REPRESENTANTE", Variant(v_codigo_representante)},
                     {"CODIGO_EMPRESA", Variant(Empresa())}});
}

void TF_LiberacaoPrecoProduto::b_condicaoClick(TObject*) {
  // Here the code is the second column of the search, so column 2 is returned, against 1 in the
  // other header searches. The inner query is the shared list of permitted conditions, for the
  // client and table in force.
  PesquisaCabecalho(NumEdit4, std::string(R"sql(
SELECT DISTINCT DESCRICAO "Descrição", CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM (
)sql") + kCondicoesPermitidas + ")",
                    2, 3, 1,
                    {{"CODIGO_CLIENTE", Variant(v_codigo_cliente)},
                     {"SEQUENCIAL_TABELA_PRECO", Variant(v_sequencial_tabela_preco)}});
}

// The code column's button and F3: a product that is not standard, typed
// into the current row (a new one when the list has none).
void TF_LiberacaoPrecoProduto::PesquisaProduto() {
  // The grid is locked while the header is incomplete, and F3 must not get round that.
  if (!cxGrid1->Enabled()) return;
  const Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaProdutos, 1, "", pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  // A row is added just for an empty list. Otherwise the product goes into the current row and
  // replaces what it holds.
  if (Q_Produtos->State() == dsBrowse && Q_Produtos->IsEmpty()) Q_Produtos->Append();
  BuscaProdutoPlanilha(TextoDoCodigo(codigo));
}

void TF_LiberacaoPrecoProduto::AtualizaRodape() {
  const bool vendaLiberada =
      DTVProduto->FocusedColumn() == DTVProduto->GetColumnByFieldName("VENDA_LIBERADA");
  pnlRodape->Caption = vendaLiberada ? kRodapeVendaLiberada : "";
}

// Tab or Enter on the commission of a row being inserted stores it and
// starts the next one, at its code.
void TF_LiberacaoPrecoProduto::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_Single_Form5::FormKeyDown(Sender, Key, Shift);
  // The inherited method runs first, and if it uses the key up by clearing it, the row is left
  // alone.
  if ((Key != VK_TAB && Key != VK_RETURN) || ActiveControl() != cxGrid1 ||
      Q_Produtos->State() != dsInsert ||
      DTVProduto->FocusedColumn() != DTVProduto->GetColumnByFieldName("COMISSAO"))
    return;
  Key = 0;
  // Called directly, so a refused row raises here: no new row is started and the focus stays on
  // the commission. A row without a code ends here too, dropped by Q_ProdutosBeforePost.
  Q_Produtos->Post();
  Q_Produtos->Append();
  DTVProduto->SetFocusedColumn(DTVProduto->GetColumnByFieldName("CODIGO_PRODUTO"));
}

// ---- the rows -----------------------------------------------------------------------

void TF_LiberacaoPrecoProduto::BuscaProdutoPlanilha(const std::string& Codigo) {
  // The search can come while the row is just being viewed, and a field cannot be set outside
  // editing or insertion.
  if (Q_Produtos->State() != dsEdit && Q_Produtos->State() != dsInsert) Q_Produtos->Edit();
  Q_Produtos->FieldByName("CODIGO_PRODUTO")->SetAsString(Codigo);
  auto produto =
      AbreQuery(kSqlProduto, {{"tabela_preco", Variant(chaveAberta_.Tabela)},
                              {"empresa", Variant(chaveAberta_.Empresa)},
                              {"cliente", Variant(chaveAberta_.Cliente)},
                              {"condicao_pagamento", Variant(chaveAberta_.Condicao)},
                              {"data_vencimento", Variant(StrToDate(DataInicial->Text()))},
                              {"codigo_produto", Variant(Codigo)}});
  if (produto->IsEmpty()) {
    MessageDlg("Produto não encontrado!", mtError, {mbOK}, 0);
    // Clearing the code and posting makes Q_ProdutosBeforePost give the row up: a new row
    // disappears, and an existing one goes back to the values it had before the edit.
    Q_Produtos->FieldByName("CODIGO_PRODUTO")->Clear();
    try {
      Q_Produtos->Post();
    } catch (const EAbort&) {
      // An empty code drops the row.
    }
    return;
  }
  Q_Produtos->FieldByName("DESCRICAO")->SetValue(produto->FieldByName("DESCRICAO")->Value());
  Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")
      ->SetValue(produto->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  Q_Produtos->FieldByName("PRECO_ANTERIOR")
      ->SetValue(produto->FieldByName("PRECO_MINIMO")->Value());
  // What was released belonged to the former product, so the price and commission start again at
  // 0. The row writes nothing until a released price is typed.
  for (const char* zero : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"})
    Q_Produtos->FieldByName(zero)->SetValue(Variant(0));
}

void TF_LiberacaoPrecoProduto::PesoMinimoValidate(const std::string& Texto) {
  // The quantity sets the price just for tables with variation 1. In the other cases the column is
  // a minimum weight and the table price stays as it is.
  if ((Q_Produtos->State() != dsEdit && Q_Produtos->State() != dsInsert) ||
      v_variacao_unidade_vendida != 1)
    return;
  // Text that is no number counts as quantity 0.
  const double quantidade = StrToFloatDef(Texto, 0);
  auto preco = PrecoTabelaLiberacao(
      chaveAberta_.Tabela, ValorOuZero(Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")->Value()),
      chaveAberta_.Condicao, quantidade);
  // With no price for that quantity the row keeps its former table price, and the quantity is not
  // set here either.
  if (!preco) return;
  Q_Produtos->FieldByName("PRECO_ANTERIOR")->SetValue(Variant(preco->Preco));
  Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO")->SetValue(Variant(quantidade));
}

}  // namespace vorta
