// The commercial frame of an order: category, commercial section and price
// table; payment condition and charge kind; and the delivery data the
// save and the item trigger check (delivery date, return note, purchase
// order). Codes written into search texts are numbers, never typed text.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace pedido_detalhe {

const char* const kSqlOcorrenciaTabela = R"sql(
SELECT O.SITUACAO FROM VORTA_VEN.OCORRENCIA_TABELA_PRECO O, VORTA_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO AND O.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
 ORDER BY O.DATA DESC
)sql";

// A table of the client, or of the representative while the client has
// none of its own; of the order's company when tables are decentralised.
const char* const kSqlTabelaDoPedido = R"sql(
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO,
       NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, T.CODIGO_INDICE
  FROM VORTA_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)
   AND (EXISTS (SELECT 1 FROM VORTA_FIN.CLIENTE_TABELA_PRECO CT
                 WHERE CT.CODIGO_CLIENTE = :CLIENTE
                   AND CT.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO)
        OR (NOT EXISTS (SELECT 1 FROM VORTA_FIN.CLIENTE_TABELA_PRECO CT
                         WHERE CT.CODIGO_CLIENTE = :CLIENTE)
            AND EXISTS (SELECT 1 FROM VORTA_VEN.TABELA_PRECO_REPRESENTANTE TR
                         WHERE TR.CODIGO_REPRESENTANTE = :REPRESENTANTE
                           AND TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO)))
)sql";

const char* const kSqlCondicaoNaTabela = R"sql(
SELECT 1 FROM VORTA_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA'
            AND EXISTS (SELECT 1 FROM VORTA_VEN.TABELA_PRECO_CONDICAO TC
                         WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                           AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO))
        OR (T.TIPO_PRECO = 'CO'
            AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PRECO IP
                         WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                           AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO)))
)sql";

}  // namespace pedido_detalhe

namespace {

// ---- search texts: the dialog takes no bound values, so the codes read from
// the order are written into them (SQLComCodigos) -------------------------------

// The agent's categories; "Principal" and "Tipo" only tell the agent's rows
// from the client's where both are listed.
constexpr const char* kSqlCategoriasRepresentanteColunas = R"sql(
SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição", L."DEFAULT" "Padrão")sql";
constexpr const char* kSqlCategoriasRepresentanteOrigem = R"sql(,
       CP.CATEGORIA_DEFAULT "Principal", 'R' "Tipo")sql";
constexpr const char* kSqlCategoriasRepresentante = R"sql(
  FROM VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L
 WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND CP.ATIVA = 1
   AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0
        OR EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                    WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                      AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))
)sql";

constexpr const char* kSqlCategoriasCliente = R"sql(
SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO, L."DEFAULT", CP.CATEGORIA_DEFAULT, 'C'
  FROM VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE L
 WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND L.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CP.ATIVA = 1
   AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0
        OR EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                    WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                      AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))
)sql";

constexpr const char* kSqlSecoesCliente = R"sql(
SELECT S.DESCRICAO "Descrição", S.ID_SECAO_COMERCIAL "Código"
  FROM VORTA_VEN.SECAO_COMERCIAL S, VORTA_VEN.SECAO_COMERCIAL_CLIENTE SC
 WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL
   AND SC.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

constexpr const char* kSqlSecaoCliente = R"sql(
SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA, T.SEQUENCIAL_TABELA_PRECO
  FROM VORTA_VEN.SECAO_COMERCIAL S, VORTA_VEN.SECAO_COMERCIAL_CLIENTE SC, VORTA_VEN.TABELA_PRECO T
 WHERE S.ID_SECAO_COMERCIAL = :SECAO
   AND SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL
   AND SC.CODIGO_CLIENTE = :CLIENTE
   AND T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO
)sql";

constexpr const char* kSqlClienteTemTabela = R"sql(
SELECT 1 FROM VORTA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = :C
)sql";

constexpr const char* kSqlTabelasCliente = R"sql(
SELECT T.DESCRICAO "Descrição", T.NUMERO_TABELA "Número", T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO,
       T.NUMERO_TABELA, T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA
  FROM VORTA_VEN.TABELA_PRECO T, VORTA_FIN.CLIENTE_TABELA_PRECO C
 WHERE C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY T.NUMERO_TABELA
)sql";

// The representative's tables: the list shows two columns, the item form
// reads them all.
constexpr const char* kSqlTabelasRepresentanteLista = R"sql(
SELECT T.DESCRICAO "Descrição", T.NUMERO_TABELA "Número"
  FROM VORTA_VEN.TABELA_PRECO T, VORTA_VEN.TABELA_PRECO_REPRESENTANTE R
 WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND NVL(T.CANCELADO, 0) <> 1
)sql";

constexpr const char* kSqlTabelasRepresentante = R"sql(
SELECT T.DESCRICAO, T.NUMERO_TABELA, T.SEQUENCIAL_TABELA_PRECO, T.VARIACAO_UNIDADE_VENDIDA,
       T.TIPO_QTDE_NEGOCIADA
  FROM VORTA_VEN.TABELA_PRECO T, VORTA_VEN.TABELA_PRECO_REPRESENTANTE R
 WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND NVL(T.CANCELADO, 0) <> 1
)sql";

// Narrows the representative's tables to the company's, when tables are
// decentralised.
constexpr const char* kSqlTabelasDaEmpresa = R"sql(
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlCondicoesPagamento = R"sql(
SELECT DISTINCT CP.DESCRICAO "Descrição", CP.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND EXISTS (SELECT 1 FROM VORTA_VEN.PARCELA_CONDICAO PC
                WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)
   AND EXISTS (SELECT 1 FROM VORTA_VEN.TABELA_PRECO T
                WHERE T.NUMERO_TABELA = :NUMERO_TABELA
                  AND (T.TIPO_PRECO = 'UN'
                       OR (T.TIPO_PRECO = 'CA'
                           AND EXISTS (SELECT 1 FROM VORTA_VEN.TABELA_PRECO_CONDICAO TC
                                        WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                          AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO =
                                              CP.SEQUENCIAL_CONDICAO_PAGAMENTO))
                       OR (T.TIPO_PRECO = 'CO'
                           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PRECO IP
                                        WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                          AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO =
                                              CP.SEQUENCIAL_CONDICAO_PAGAMENTO))))
)sql";

// The charge kinds the client (or the representative) may use under the
// payment condition.
constexpr const char* kSqlEspeciesCliente = R"sql(
SELECT DISTINCT EC.DESCRICAO "Descrição", EC.ID_ESPECIE_COBRANCA "Código",
       DECODE(EC.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',
              'CT', 'Cartão de Crédito', EC.TIPO) "Tipo"
  FROM VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.ESPECIE_COBRANCA_CLIENTE L
 WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND L.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA
   AND VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(EC.ID_ESPECIE_COBRANCA,
         :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
)sql";

constexpr const char* kSqlEspeciesRepresentante = R"sql(
SELECT DISTINCT EC.DESCRICAO "Descrição", EC.ID_ESPECIE_COBRANCA "Código",
       DECODE(EC.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',
              'CT', 'Cartão de Crédito', EC.TIPO) "Tipo"
  FROM VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.ESPECIE_COBRANCA_REPRES L
 WHERE L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND L.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA
   AND VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(EC.ID_ESPECIE_COBRANCA,
         :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
)sql";

// The currency index of a price table of the company, with the table's
// description and negotiation as that company's table has them.
constexpr const char* kSqlIndiceTabela = R"sql(
SELECT /*PRG#270*/ I.CODIGO_INDICE, I.DESCRICAO DESCRICAO_INDICE, T.DESCRICAO,
       NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM VORTA_VEN.TABELA_PRECO T, VORTA_FIN.INDICE I
 WHERE T.NUMERO_TABELA = :NUMERO
   AND (T.CODIGO_EMPRESA IS NULL OR T.CODIGO_EMPRESA = :EMPRESA)
   AND I.CODIGO_INDICE = T.CODIGO_INDICE
)sql";

constexpr const char* kSqlCategoriaAtiva = R"sql(
SELECT DESCRICAO FROM VORTA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND ATIVA = 1
)sql";

// The categories of the order's representative ("R") and client ("C"),
// with the default of each link.
constexpr const char* kSqlCategoriasDoPedido = R"sql(
SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO, NVL(L.PADRAO, 0) PADRAO,
       NVL(CP.CATEGORIA_DEFAULT, 0) CATEGORIA_DEFAULT, L.TIPO,
       NVL(CP.FATURAMENTO_PRODUTO_FALTA, 0) FATURAMENTO_PRODUTO_FALTA, NVL(CP.ATIVA, 0) ATIVA
  FROM VORTA_VEN.CATEGORIA_PEDIDO CP,
       (SELECT CR.SEQUENCIAL_CATEGORIA_PEDIDO, CR."DEFAULT" PADRAO, 'R' TIPO
          FROM VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR
         WHERE CR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND :MODO IN (0, 2, 3)
        UNION ALL
        SELECT CC.SEQUENCIAL_CATEGORIA_PEDIDO, CC."DEFAULT", 'C'
          FROM VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE CC
         WHERE CC.CODIGO_CLIENTE = :CLIENTE AND :MODO IN (1, 2, 3)) L
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = L.SEQUENCIAL_CATEGORIA_PEDIDO
   AND (:CATEGORIA = 0 OR CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA)
 ORDER BY CASE WHEN :MODO = 3 AND L.TIPO = 'C' THEN 0 WHEN :MODO = 2 AND L.TIPO = 'R' THEN 0
               ELSE 1 END, 3 DESC, 4 DESC
)sql";

constexpr const char* kSqlTabelasDoCliente = R"sql(
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO,
       NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM VORTA_FIN.CLIENTE_TABELA_PRECO C, VORTA_VEN.TABELA_PRECO T
 WHERE C.CODIGO_CLIENTE = :CLIENTE AND T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO
   AND NVL(T.CANCELADO, 0) <> 1
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)
 ORDER BY NVL(C.PADRAO, 0) DESC
)sql";

constexpr const char* kSqlTabelasDoRepresentante = R"sql(
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO,
       NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM VORTA_VEN.TABELA_PRECO_REPRESENTANTE R, VORTA_VEN.TABELA_PRECO T
 WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND T.SEQUENCIAL_TABELA_PRECO = R.SEQUENCIAL_TABELA_PRECO
   AND NVL(T.CANCELADO, 0) <> 1
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)
)sql";

// The conditions a client's situation class allows in the company, that
// have instalments and that the order's price table admits.
constexpr const char* kSqlCondicoesDoCliente = R"sql(
SELECT DISTINCT CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,
       NVL(CS.PRINCIPAL, 0) PRINCIPAL
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :EMPRESA)
   AND (:CODIGO IS NULL OR CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO)
   AND EXISTS (SELECT 1 FROM VORTA_VEN.PARCELA_CONDICAO PC
                WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)
)sql";

constexpr const char* kSqlCondicao = R"sql(
SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM VORTA_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO
)sql";

constexpr const char* kSqlParcelas = R"sql(
SELECT 1 FROM VORTA_VEN.PARCELA_CONDICAO PC, VORTA_VEN.CONDICAO_PAGAMENTO CP
 WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO
   AND PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
)sql";

constexpr const char* kSqlEspecie = R"sql(
SELECT DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA
  FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ESPECIE
   AND VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA,
                                                                 :CONDICAO) = 1
)sql";

constexpr const char* kSqlEspecieDoCliente = R"sql(
SELECT 1 FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO AND ID_ESPECIE_COBRANCA = :ESPECIE
)sql";

constexpr const char* kSqlEspecieDoRepresentanteCabecalho = R"sql(
SELECT 1 FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE CODIGO_REPRESENTANTE = :CODIGO AND ID_ESPECIE_COBRANCA = :ESPECIE
)sql";

// Every charge kind of the client's list, and of the agent's.
constexpr const char* kSqlEspeciesListaCliente = R"sql(
SELECT ID_ESPECIE_COBRANCA FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE CODIGO_CLIENTE = :CLIENTE
)sql";

constexpr const char* kSqlEspeciesListaRepresentante = R"sql(
SELECT ID_ESPECIE_COBRANCA FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE
)sql";

constexpr const char* kSqlEspeciesClienteCondicao = R"sql(
SELECT EC.ID_ESPECIE_COBRANCA, NVL(EC.PADRAO, 0) PADRAO
  FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE EC
 WHERE EC.CODIGO_CLIENTE = :CLIENTE
   AND VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(EC.ID_ESPECIE_COBRANCA,
                                                                 :CONDICAO) = 1
 ORDER BY NVL(EC.PADRAO, 0) DESC
)sql";

constexpr const char* kSqlEspecieUltimoPedido = R"sql(
SELECT P.ID_ESPECIE_COBRANCA FROM VORTA_VEN.PEDIDO P
 WHERE P.CODIGO_CLIENTE = :CLIENTE AND P.SITUACAO = 'F'
   AND P.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND P.CODIGO_EMPRESA = :EMPRESA
 ORDER BY P.DATA_CRIACAO DESC
)sql";

constexpr const char* kSqlGravaPedidoCliente = R"sql(
update vorta_ven.pedido
   set PEDIDO_CLIENTE = :PEDIDO_CLIENTE
 where sequencial_pedido = :sequencial_pedido
)sql";

constexpr const char* kSqlNotaDevolucao = R"sql(
SELECT NE.NOTA_ENTRADA, NE.SERIE
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.CATEGORIA_NOTA_ENTRADA CN
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND NVL(NE.SITUACAO, ' ') NOT IN ('F', 'C')
   AND CN.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
   AND CN.SOLICITAR_BOLETIM_OCORRENCIA = 1
   AND NE.CODIGO_CLIENTE = :CLIENTE
)sql";

// The open incoming notes of the company (:EMPRESA) that may be returned
// against an order: their category asks for an occurrence bulletin.
constexpr const char* kSqlPesquisaNotaDevolucao = R"sql(
SELECT NE.SEQUENCIAL_NOTA_ENTRADA "Chave", NE.ESPECIE "Espécie", NE.SERIE "Série",
       NE.NOTA_ENTRADA "Documento", NE.DATA_EMISSAO "Data Emissão",
       NE.DATA_ENTRADA "Data Entrada", NE.CODIGO_CLIENTE "Código Cliente",
       C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ"
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.CATEGORIA_NOTA_ENTRADA CN, VORTA_FIN.CLIENTE C
 WHERE NVL(NE.SITUACAO, ' ') NOT IN ('F', 'C')
   AND CN.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
   AND CN.SOLICITAR_BOLETIM_OCORRENCIA = 1
   AND NE.CODIGO_EMPRESA = :EMPRESA
   AND C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
 ORDER BY NE.DATA_ENTRADA DESC
)sql";

}  // namespace

// ---- category ---------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::HabilitaAbasCategoria() {
  TQuery* p = MainTable;
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsVariant());
  Q_Categoria->Open();
  bool existe = !Q_Categoria->IsEmpty();
  bool exportacao = existe && (Txt(Q_Categoria, "SUB_OPERACAO") == "EXP" || v_UF_Cliente == "EX");
  Tab_Exp->TabVisible = exportacao;
  if (!exportacao && EmEdicao(p)) p->FieldByName("SEQUENCIAL_PORTO")->Clear();
  if (!existe) return;
  bool remessa = Num(Q_Categoria, "GERAR_NOTA_REMESSA") == 1;
  tabRemessa->TabVisible = remessa;
  if (remessa) return;
  if (EmEdicao(p)) p->FieldByName("CODIGO_CLIENTE_REMESSA")->Clear();
  TQuery* obs = Lista()->Q_Observacoes;
  if (obs->Active() && !Trim(Txt(obs, "OBSERVACAO_NOTA_REMESSA")).empty()) {
    if (!EmEdicao(obs)) obs->Edit();
    obs->FieldByName("OBSERVACAO_NOTA_REMESSA")->Clear();
  }
}

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick(TObject*) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  TQuery* p = MainTable;
  const bool comCliente = vFiltroCategoriaVenda == 2 || vFiltroCategoriaVenda == 3;
  const std::string rep = SQLComCodigos(std::string(kSqlCategoriasRepresentanteColunas) +
                                            (comCliente ? kSqlCategoriasRepresentanteOrigem : "") +
                                            kSqlCategoriasRepresentante,
                                        {{":CODIGO_REPRESENTANTE", Num(p, "CODIGO_REPRESENTANTE")},
                                         {":CODIGO_EMPRESA", Num(p, "CODIGO_EMPRESA")}});
  const std::string cli =
      SQLComCodigos(kSqlCategoriasCliente, {{":CODIGO_CLIENTE", Num(p, "CODIGO_CLIENTE")},
                                            {":CODIGO_EMPRESA", Num(p, "CODIGO_EMPRESA")}});
  std::string sql;
  switch (vFiltroCategoriaVenda) {
    case 1:
      sql = cli;
      break;
    case 2:
    case 3:
      sql = rep + "UNION" + cli;
      break;
    default:
      sql = rep;
  }
  Variant codigo = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 3, 2);
  if (codigo.IsNull()) return;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(codigo);
  DBEdit3Exit(DBEdit3);
}

void TF_DigitacaoPedidoDetalhe::DBEdit3Exit(TObject*) {
  TQuery* p = MainTable;
  std::string texto = Trim(Txt(p, "SEQUENCIAL_CATEGORIA_PEDIDO"));
  if (texto.empty()) {
    if (EmEdicao(p)) p->FieldByName("DESCRICAO_CATEGORIA")->Clear();
    return;
  }
  double categoria = Num(p, "SEQUENCIAL_CATEGORIA_PEDIDO");
  if (categoria != 0 && RegistroAlterado(p)) {
    HabilitaAbasCategoria();
    p->FieldByName("DESCRICAO_CATEGORIA")
        ->SetValue(Valor(kSqlCategoriaAtiva, {{"CATEGORIA", Variant(categoria)}}));
    Owned<TQuery> lista =
        AbreQuery(kSqlCategoriasDoPedido,
                  {{"REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()},
                   {"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                   {"MODO", Variant(vFiltroCategoriaVenda)},
                   {"CATEGORIA", Variant(categoria)}});
    lista->SetFilter([](TDataSet& ds) { return Num(&ds, "ATIVA") == 1; });
    lista->SetFiltered(true);
    Categoria_OK = !lista->IsEmpty();
    AtualizaSituacaoCredito();
    bool falta = Categoria_OK && Num(lista.get(), "FATURAMENTO_PRODUTO_FALTA") == 1;
    pnlNotaDevolucao->SetVisible(falta);
    NotaDevolucao_Ok = !falta;
    if (!falta) p->FieldByName("NOTA_DEVOLUCAO")->Clear();
    if (!Categoria_OK)
      Recusa(
          "Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se está ativa!",
          mtWarning, DBEdit3);
    Q_Categoria->Close();
    Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Variant(categoria));
    Q_Categoria->Open();
    try {
      gbSituacaoSefaz->SetVisible(ativaConsultaSEFAZ(categoria));
    } catch (const std::exception&) {
      gbSituacaoSefaz->SetVisible(false);
    }
    GatilhoInclusaoItens(false);
  }
  HabilitaNumeroReservado();
  TQuery* parametros = Lista()->Q_Parametros;
  if (!parametros->IsEmpty() && Num(parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") == 1 &&
      RegistroAlterado(p)) {
    double especie = buscaEspecieCobrancaPadrao(Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"), categoria,
                                                Num(p, "CODIGO_CLIENTE"), Num(p, "CODIGO_EMPRESA"));
    PreencheEspecie(Variant(especie));
    DBEdit11->ReadOnly = true;
    B_EspeciePagamento->SetEnabled(false);
  }
}

// ---- section and price table ------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::b_secaoClick(TObject*) {
  if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
  Variant codigo = F_PesquisaGlobal5->Open(
      SQLComCodigos(kSqlSecoesCliente, {{":CODIGO_CLIENTE", Num(MainTable, "CODIGO_CLIENTE")}}), 2,
      "", pgWordSearch, 3, 1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ID_SECAO_COMERCIAL")->SetValue(codigo);
  DBEdit9Exit(DBEdit9);
}

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(TObject*) {
  TQuery* p = MainTable;
  if (p->FieldByName("ID_SECAO_COMERCIAL")->IsNull() || !RegistroAlterado(p)) return;
  Owned<TQuery> q =
      AbreQuery(kSqlSecaoCliente, {{"SECAO", p->FieldByName("ID_SECAO_COMERCIAL")->AsVariant()},
                                   {"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()}});
  if (q->IsEmpty()) return;
  p->FieldByName("DESCRICAO_SECAO_COMERCIAL")->SetValue(q->FieldByName("DESCRICAO")->AsVariant());
  p->FieldByName("NUMERO_TABELA")->SetValue(q->FieldByName("NUMERO_TABELA")->AsVariant());
  p->FieldByName("DESCRICAO_TABELA_PRECO")
      ->SetValue(q->FieldByName("DESCRICAO_TABELA")->AsVariant());
  p->FieldByName("SEQUENCIAL_TABELA_PRECO")
      ->SetValue(q->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsVariant());
  Secao_OK = TabelaPreco_OK = true;
}

std::string TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const std::string& pTipo) {
  TQuery* p = MainTable;
  double cliente = Num(p, "CODIGO_CLIENTE");
  if (!Valor(kSqlClienteTemTabela, {{"C", Variant(cliente)}}).IsNull())
    return SQLComCodigos(kSqlTabelasCliente, {{":CODIGO_CLIENTE", cliente}});
  std::string sql =
      SQLComCodigos(pTipo == "L" ? kSqlTabelasRepresentanteLista : kSqlTabelasRepresentante,
                    {{":CODIGO_REPRESENTANTE", Num(p, "CODIGO_REPRESENTANTE")}});
  TQuery* parametros = Lista()->Q_Parametros;
  if (!parametros->IsEmpty() && Num(parametros, "TABELA_PRECO_DESCENTRALIZADA") == 1)
    sql += SQLComCodigos(kSqlTabelasDaEmpresa, {{":CODIGO_EMPRESA", Num(p, "CODIGO_EMPRESA")}});
  return sql;
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick(TObject*) {
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  Variant numero = F_PesquisaGlobal5->Open(alimentaSqlTabelaPreco("L"), 2, "", pgWordSearch, 3, 1);
  if (numero.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("NUMERO_TABELA")->SetValue(numero);
  DBEdit5Exit(DBEdit5);
}

// In a company of country 5860 each price table carries a currency index.
static bool PaisComIndice() {
  return ValorOuZero(ValorConfiguracao("codigo_pais_empresa")) == 5860;
}

// The index of the order's table, as the list's company has the table.
static Owned<TQuery> AbreIndiceTabela(TF_DigitacaoPedidoDetalhe& f) {
  TQuery* empresa = f.Lista()->Q_Empresa;
  const Variant codigoEmpresa = empresa->Active() && !empresa->IsEmpty()
                                    ? empresa->FieldByName("CODIGO_EMPRESA")->AsVariant()
                                    : f.MainTable->FieldByName("CODIGO_EMPRESA")->AsVariant();
  return AbreQuery(kSqlIndiceTabela,
                   {{"NUMERO", f.MainTable->FieldByName("NUMERO_TABELA")->AsVariant()},
                    {"EMPRESA", codigoEmpresa}});
}

// The negotiation a price table implies: the order's copy of it, the list
// form's flags and the item columns that show it.
static void CopiaNegociacao(TF_DigitacaoPedidoDetalhe& f, TQuery* t) {
  TQuery* p = f.MainTable;
  for (const char* c : {"TIPO_QTDE_NEGOCIADA", "VARIACAO_UNIDADE_VENDIDA"})
    p->FieldByName(c)->SetValue(t->FieldByName(c)->AsVariant());
  TF_DigitacaoPedido* lista = f.Lista();
  bool variacao = Num(t, "VARIACAO_UNIDADE_VENDIDA") == 1;
  lista->vExibirQtdeNegociadaMixProduto = Txt(t, "TIPO_QTDE_NEGOCIADA") == "P" && variacao;
  lista->vQtdeNegociadaPorItem = Txt(t, "TIPO_QTDE_NEGOCIADA") == "I" && variacao;
  bool colunas = Num(t, "VARIACAO_UNIDADE_VENDIDA") > 0;
  f.cxGridItensDBTV->GetColumnByFieldName("QUANTIDADE_ITEM_FATOR")->Visible = colunas;
  f.cxGridItensDBTV->GetColumnByFieldName("PRECO_MINIMO")->Visible = colunas;
}

// Copies a price table into the order, with the negotiation it implies.
static void CopiaTabela(TF_DigitacaoPedidoDetalhe& f, TQuery* t) {
  TQuery* p = f.MainTable;
  for (const char* c : {"NUMERO_TABELA", "SEQUENCIAL_TABELA_PRECO", "TIPO_PRECO"})
    p->FieldByName(c)->SetValue(t->FieldByName(c)->AsVariant());
  p->FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(t->FieldByName("DESCRICAO")->AsVariant());
  CopiaNegociacao(f, t);
}

void TF_DigitacaoPedidoDetalhe::DBEdit5Exit(TObject*) {
  TQuery* p = MainTable;
  if (Trim(Txt(p, "NUMERO_TABELA")).empty()) {
    if (EmEdicao(p)) p->FieldByName("DESCRICAO_TABELA_PRECO")->Clear();
    return;
  }
  double numero = Num(p, "NUMERO_TABELA");
  if (numero == 0 || !RegistroAlterado(p)) return;
  if (Valor(kSqlOcorrenciaTabela, {{"NUMERO", Variant(numero)}}).AsString() == "B")
    Recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!", mtWarning, DBEdit5);
  TQuery* parametros = Lista()->Q_Parametros;
  double descentralizada =
      parametros->IsEmpty() ? 0 : Num(parametros, "TABELA_PRECO_DESCENTRALIZADA");
  Owned<TQuery> t = AbreQuery(
      kSqlTabelaDoPedido, {{"NUMERO", Variant(numero)},
                           {"DESCENTRALIZADA", Variant(descentralizada)},
                           {"EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                           {"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                           {"REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()}});
  if (t->IsEmpty())
    Recusa("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!", mtWarning, DBEdit5);
  CopiaTabela(*this, t.get());
  if (PaisComIndice()) {
    // The clerk reads the table's currency beside its name.
    Owned<TQuery> indice = AbreIndiceTabela(*this);
    CodigoIndiceTabela = indice->IsEmpty() ? 0 : Num(indice.get(), "CODIGO_INDICE");
    if (!indice->IsEmpty()) {
      p->FieldByName("DESCRICAO_TABELA_PRECO")
          ->SetValue(Variant(Txt(indice.get(), "DESCRICAO") + " - " +
                             Txt(indice.get(), "DESCRICAO_INDICE")));
      CopiaNegociacao(*this, indice.get());
    }
  }
  TabelaPreco_OK = true;
  AtualizaQuantidadePrevista();
  GatilhoInclusaoItens(false);
}

// The currency index is kept only by companies whose price tables carry
// one; the items read it to choose their display.
double CodigoIndiceTabela = 0;

// In a company of country 5860 each price table carries a currency index;
// the item figures of an order in the first foreign currency keep their
// decimals.
void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
  if (!PaisComIndice()) return;
  Owned<TQuery> indice = AbreIndiceTabela(*this);
  CodigoIndiceTabela = indice->IsEmpty() ? 0 : Num(indice.get(), "CODIGO_INDICE");
}

// ---- defaults of a client -----------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::PreencheDefaultsCliente() {
  if (sair) return;
  TQuery* p = MainTable;
  const bool alterado = RegistroAlterado(p);
  // Category.
  if (p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->IsNull() || alterado) {
    Owned<TQuery> cats =
        AbreQuery(kSqlCategoriasDoPedido,
                  {{"REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()},
                   {"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                   {"MODO", Variant(vFiltroCategoriaVenda)},
                   {"CATEGORIA", Variant(0)}});
    int distintas = 0;
    std::vector<double> vistas;
    for (cats->First(); !cats->Eof(); cats->Next()) {
      double c = Num(cats.get(), "SEQUENCIAL_CATEGORIA_PEDIDO");
      if (std::find(vistas.begin(), vistas.end(), c) == vistas.end()) vistas.push_back(c);
    }
    distintas = static_cast<int>(vistas.size());
    cats->First();
    bool nova = p->State() == dsInsert || p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->IsNull();
    if (!cats->IsEmpty() && (distintas == 1 || Num(cats.get(), "PADRAO") == 1) && nova) {
      p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")
          ->SetValue(cats->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsVariant());
      p->FieldByName("DESCRICAO_CATEGORIA")->SetValue(cats->FieldByName("DESCRICAO")->AsVariant());
      DBEdit3Exit(DBEdit3);
    }
    Categoria_OK = Num(p, "SEQUENCIAL_CATEGORIA_PEDIDO") != 0;
  }
  // Section and price table.
  if (Q_Cliente->Active() && !Q_Cliente->IsEmpty() && Num(Q_Cliente, "TEM_SECAO") > 0) {
    // The section brings the price table.
  } else {
    Secao_OK = true;
    if (p->FieldByName("NUMERO_TABELA")->IsNull() || alterado) {
      TQuery* parametros = Lista()->Q_Parametros;
      Variant descentralizada =
          Variant(parametros->IsEmpty() ? 0 : Num(parametros, "TABELA_PRECO_DESCENTRALIZADA"));
      Owned<TQuery> doCliente = AbreQuery(
          kSqlTabelasDoCliente, {{"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                                 {"DESCENTRALIZADA", descentralizada},
                                 {"EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
      if (!doCliente->IsEmpty()) {
        CopiaTabela(*this, doCliente.get());
        HabilitaCampoBotao(DBEdit5, B_TabelaPreco, doCliente->RecordCount() >= 2);
        TabelaPreco_OK = true;
      } else {
        HabilitaCampoBotao(DBEdit5, B_TabelaPreco, true);
        Owned<TQuery> doRepr =
            AbreQuery(kSqlTabelasDoRepresentante,
                      {{"REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()},
                       {"DESCENTRALIZADA", descentralizada},
                       {"EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
        if (doRepr->RecordCount() == 1) {
          CopiaTabela(*this, doRepr.get());
          HabilitaCampoBotao(DBEdit5, B_TabelaPreco, false);
          TabelaPreco_OK = true;
        }
      }
    }
  }
  // Payment condition.
  if (p->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull() || alterado) {
    Owned<TQuery> conds = AbreQuery(kSqlCondicoesDoCliente,
                                    {{"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                                     {"EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                                     {"CODIGO", Variant()}});
    double numero = Num(p, "NUMERO_TABELA");
    conds->SetFilter([numero](TDataSet& ds) {
      return !Valor(kSqlCondicaoNaTabela,
                    {{"NUMERO", Variant(numero)},
                     {"CONDICAO", ds.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant()}})
                  .IsNull();
    });
    conds->SetFiltered(true);
    auto copia = [p](TQuery* q) {
      p->FieldByName("CODIGO_CONDICAO_PAGAMENTO")
          ->SetValue(q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsVariant());
      p->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")
          ->SetValue(q->FieldByName("DESCRICAO")->AsVariant());
      p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
          ->SetValue(q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant());
    };
    if (conds->RecordCount() == 1) {
      copia(conds.get());
      HabilitaCampoBotao(DBEdit6, B_CondicaoPagamento, false);
      CondicaoPagamento_OK = true;
    } else {
      if (conds->Locate("PRINCIPAL", Variant(1.0))) copia(conds.get());
      HabilitaCampoBotao(DBEdit6, B_CondicaoPagamento, true);
    }
  }
  // Charge kind.
  TQuery* parametros = Lista()->Q_Parametros;
  const bool buscaAutomatica =
      !parametros->IsEmpty() && Num(parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") != 0;
  auto especiesCondicao = [this, p] {
    return AbreQuery(kSqlEspeciesClienteCondicao,
                     {{"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                      {"CONDICAO", Variant(Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"))}});
  };
  auto doRepresentante = [p] {
    return AbreQuery(kSqlEspeciesListaRepresentante,
                     {{"REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()}});
  };
  // The single kind of the client's list, or without a list of its own the
  // automatic kind or the agent's single kind, goes in as if typed and stays.
  if (EmEdicao(p)) {
    // The exit judges the kind by the client's kinds of this condition.
    especie_pagamento_cliente = especiesCondicao()->RecordCount();
    Owned<TQuery> lista = AbreQuery(kSqlEspeciesListaCliente,
                                    {{"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()}});
    auto digita = [this, p](TQuery* q) {
      p->FieldByName("ID_ESPECIE_COBRANCA")
          ->SetValue(q->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant());
      DBEdit11Exit(DBEdit11);
      HabilitaCampoBotao(DBEdit11, B_EspeciePagamento, false);
    };
    if (lista->RecordCount() == 1) {
      digita(lista.get());
    } else if (lista->IsEmpty() && buscaAutomatica) {
      PreencheEspecie(Variant(buscaEspecieCobrancaPadrao(
          Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"), Num(p, "SEQUENCIAL_CATEGORIA_PEDIDO"),
          Num(p, "CODIGO_CLIENTE"), Num(p, "CODIGO_EMPRESA"))));
      HabilitaCampoBotao(DBEdit11, B_EspeciePagamento, false);
    } else if (lista->IsEmpty()) {
      Owned<TQuery> agente = doRepresentante();
      if (agente->RecordCount() == 1) digita(agente.get());
    }
  }
  if (EmEdicao(p) && (p->FieldByName("ID_ESPECIE_COBRANCA")->IsNull() || alterado)) {
    Owned<TQuery> kinds = especiesCondicao();
    especie_pagamento_cliente = kinds->RecordCount();
    especie_pagamento_cliente_padrao = 0;
    for (kinds->First(); !kinds->Eof(); kinds->Next())
      especie_pagamento_cliente_padrao += static_cast<int>(Num(kinds.get(), "PADRAO"));
    kinds->First();
    if (especie_pagamento_cliente == 1) {
      PreencheEspecie(kinds->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant());
      HabilitaCampoBotao(DBEdit11, B_EspeciePagamento, false);
      EspeciePagamento_OK = true;
    } else {
      if (especie_pagamento_cliente_padrao == 1) {
        kinds->Locate("PADRAO", Variant(1.0));
        PreencheEspecie(kinds->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant());
      }
      HabilitaCampoBotao(DBEdit11, B_EspeciePagamento, !buscaAutomatica);
      // Several kinds of the client and none its default: the agent's
      // single kind, when it has one.
      if (especie_pagamento_cliente > 1 && especie_pagamento_cliente_padrao == 0) {
        Owned<TQuery> agente = doRepresentante();
        if (agente->RecordCount() == 1)
          PreencheEspecie(agente->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant());
      }
    }
  }
}

void TF_DigitacaoPedidoDetalhe::PreencheEspecie(const Variant& Especie) {
  TQuery* p = MainTable;
  p->FieldByName("ID_ESPECIE_COBRANCA")->SetValue(Especie);
  Owned<TQuery> e = AbreQuery(
      kSqlEspecie,
      {{"ESPECIE", Especie}, {"CONDICAO", Variant(Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"))}});
  if (e->IsEmpty()) return;
  p->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->SetValue(e->FieldByName("DESCRICAO")->AsVariant());
  p->FieldByName("TIPO_ESPECIE_COBRANCA")->SetValue(e->FieldByName("TIPO")->AsVariant());
  p->FieldByName("DESCR_VALOR_MIN_PARCELA")
      ->SetAsString(Txt(e.get(), "VALIDA_MINIMO_PARCELAS") == "1"
                        ? FormatFloat(",0.00", Num(e.get(), "VALOR_MINIMO_PARCELA"))
                        : "Não há");
}

double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double Condicao, double Categoria,
                                                             double Cliente, double Empresa) {
  Owned<TQuery> kinds = AbreQuery(kSqlEspeciesClienteCondicao,
                                  {{"CLIENTE", Variant(Cliente)}, {"CONDICAO", Variant(Condicao)}});
  double especie = 0;
  if (!kinds->IsEmpty())
    especie = Num(kinds.get(), "ID_ESPECIE_COBRANCA");
  else
    especie = ValorOuZero(Valor(kSqlEspecieUltimoPedido, {{"CLIENTE", Variant(Cliente)},
                                                          {"CATEGORIA", Variant(Categoria)},
                                                          {"EMPRESA", Variant(Empresa)}}));
  if (especie == 0) {
    TQuery* parametros = Lista()->Q_Parametros;
    especie = parametros->IsEmpty() ? 0 : Num(parametros, "ID_ESPECIE_COBRANCA_PADRAO");
  }
  return especie;
}

// ---- payment condition and charge kind ------------------------------------------------

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick(TObject*) {
  if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
  TQuery* p = MainTable;
  const std::string sql =
      SQLComCodigos(kSqlCondicoesPagamento, {{":CODIGO_CLIENTE", Num(p, "CODIGO_CLIENTE")},
                                             {":CODIGO_EMPRESA", Num(p, "CODIGO_EMPRESA")},
                                             {":NUMERO_TABELA", Num(p, "NUMERO_TABELA")}});
  Variant codigo = F_PesquisaGlobal5->Open(sql, 2, "", pgWordSearch, 3, 1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetValue(codigo);
  DBEdit6Exit(DBEdit6);
}

void TF_DigitacaoPedidoDetalhe::DBEdit6Exit(TObject*) {
  TQuery* p = MainTable;
  std::string codigo = Trim(Txt(p, "CODIGO_CONDICAO_PAGAMENTO"));
  if (codigo.empty()) {
    if (EmEdicao(p)) {
      p->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->Clear();
      p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Clear();
    }
    return;
  }
  Owned<TQuery> condicao = AbreQuery(kSqlCondicao, {{"CODIGO", Variant(codigo)}});
  if ((condicao->IsEmpty() && codigo == "0") || !RegistroAlterado(p)) return;
  p->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")
      ->SetValue(condicao->IsEmpty() ? Variant() : condicao->FieldByName("DESCRICAO")->AsVariant());
  p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
      ->SetValue(condicao->IsEmpty()
                     ? Variant()
                     : condicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant());
  if (Valor(kSqlCondicoesDoCliente, {{"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                                     {"EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                                     {"CODIGO", Variant(codigo)}})
          .IsNull())
    Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
  if (Valor(kSqlParcelas, {{"CODIGO", Variant(codigo)}}).IsNull())
    Recusa("Esta Condição de Pagamento não possui parcelas cadastradas !");
  if (Valor(kSqlCondicaoNaTabela,
            {{"NUMERO", Variant(Num(p, "NUMERO_TABELA"))},
             {"CONDICAO", p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant()}})
          .IsNull())
    Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");
  CondicaoPagamento_OK = true;
  GatilhoInclusaoItens(false);
  Visualiza_Descontos();
  AtualizaSituacaoCredito();
}

void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick(TObject*) {
  if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
  TQuery* p = MainTable;
  TQuery* parametros = Lista()->Q_Parametros;
  if (!parametros->IsEmpty() && Num(parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") != 0) return;
  bool doCliente = especie_pagamento_cliente != 0;
  const std::string sql =
      doCliente
          ? SQLComCodigos(kSqlEspeciesCliente, {{":CODIGO_CLIENTE", Num(p, "CODIGO_CLIENTE")},
                                                {":SEQUENCIAL_CONDICAO_PAGAMENTO",
                                                 Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO")}})
          : SQLComCodigos(
                kSqlEspeciesRepresentante,
                {{":CODIGO_REPRESENTANTE", Num(p, "CODIGO_REPRESENTANTE")},
                 {":SEQUENCIAL_CONDICAO_PAGAMENTO", Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO")}});
  if (AbreQuery(sql)->IsEmpty())
    Recusa(
        doCliente
            ? "As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!"
            : "As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, verifique!");
  Variant codigo = F_PesquisaGlobal5->Open(sql, 2, "", pgWordSearch, 3, 1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("ID_ESPECIE_COBRANCA")->SetValue(codigo);
  DBEdit11Exit(DBEdit11);
}

void TF_DigitacaoPedidoDetalhe::DBEdit11Exit(TObject*) {
  TQuery* p = MainTable;
  if (p->FieldByName("ID_ESPECIE_COBRANCA")->IsNull()) {
    if (EmEdicao(p))
      for (const char* c :
           {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
        p->FieldByName(c)->Clear();
    return;
  }
  Variant especie = p->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant();
  if (ValorOuZero(especie) == 0 || !RegistroAlterado(p)) return;
  if (Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO") > 0) {
    Owned<TQuery> e = AbreQuery(
        kSqlEspecie,
        {{"ESPECIE", especie}, {"CONDICAO", Variant(Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"))}});
    if (e->IsEmpty()) {
      p->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->Clear();
      p->FieldByName("DESCR_VALOR_MIN_PARCELA")->Clear();
      Recusa("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!");
    }
    PreencheEspecie(especie);
  }
  TQuery* parametros = Lista()->Q_Parametros;
  if (parametros->IsEmpty() || Num(parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") == 0) {
    if (especie_pagamento_cliente != 0) {
      if (Valor(kSqlEspecieDoCliente,
                {{"CODIGO", p->FieldByName("CODIGO_CLIENTE")->AsVariant()}, {"ESPECIE", especie}})
              .IsNull())
        Recusa("Essa Espécie Cobrança não é autorizada para este Cliente!");
    } else if (Valor(kSqlEspecieDoRepresentanteCabecalho,
                     {{"CODIGO", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()},
                      {"ESPECIE", especie}})
                   .IsNull()) {
      Recusa("Essa Espécie Cobrança não é deste Representante!");
    }
  }
  EspeciePagamento_OK = true;
  bool cartao = Txt(p, "TIPO_ESPECIE_COBRANCA") == "CT";
  pnlSituacaoPagamento->SetVisible(cartao);
  if (cartao && EmEdicao(p) && p->FieldByName("DESCRICAO_CARTAO_SITUACAO")->IsNull())
    p->FieldByName("DESCRICAO_CARTAO_SITUACAO")->SetAsString("Aguardando geração do link.");
  AjustaPainelSituacaoCliente();
  GatilhoInclusaoItens(false);
  if (CheckBox1->CanFocus()) CheckBox1->SetFocus();
}

// ---- delivery and return note ---------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::ValidaPedidoCompraCliente() {
  if (vExigeInfPedidoCompraXML != 1 || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  std::string numero = Trim(Txt(MainTable, "PEDIDO_CLIENTE"));
  if (!numero.empty() && numero != "S/N") {
    sair = permiteFechar = true;
    return;
  }
  GravandoPedido = sair = permiteFechar = false;
  Recusa("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!",
         mtError);
}

// An order derived from another is not saved through this screen: the
// client's purchase-order number reaches the stored order as soon as it is
// typed, while its note has no authorised NF-e to carry the old one.
void TF_DigitacaoPedidoDetalhe::DBEdit12Exit(TObject*) {
  TQuery* p = MainTable;
  if (!PermiteAlterarPedidoCliente() || p->FieldByName("PEDIDO_CLIENTE")->IsNull()) return;
  Executa(kSqlGravaPedidoCliente,
          {{"PEDIDO_CLIENTE", Variant(p->FieldByName("PEDIDO_CLIENTE")->AsString())},
           {"sequencial_pedido", p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}});
}

// A new order takes the first modality offered: the client's own, or the
// company's default when that has the lower code.
void TF_DigitacaoPedidoDetalhe::CarregaModalidadesFrete() {
  TQuery* p = MainTable;
  TQuery* m = Q_ModalidadePadrao;
  m->Close();
  m->ParamByName("CODIGO_CLIENTE").SetValue(p->FieldByName("CODIGO_CLIENTE")->AsVariant());
  m->ParamByName("CODIGO_EMPRESA").SetValue(p->FieldByName("CODIGO_EMPRESA")->AsVariant());
  m->Open();
  if (m->IsEmpty() || p->State() != dsInsert) return;
  m->First();
  const Variant codigo = m->FieldByName("CODIGO_MODALIDADE_FRETE")->AsVariant();
  dblkModalidadeFrete->SetKeyValue(codigo);
  p->FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(codigo);
  dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
  if (cxDBCheckBox1->Enabled() || !cxDBCheckBox1->ReadOnly) {
    const bool cobra = Num(m, "COBRAR_FRETE_VENDA") == 1;
    p->FieldByName("COBRAR_FRETE_VENDA")->SetAsFloat(cobra ? 1 : 0);
    cxDBCheckBox1->SetChecked(cobra);
    cxDBCheckBox1PropertiesChange(cxDBCheckBox1);
  }
}

// Only the modalities where the seller pays the freight (0, 3) may charge
// it to the client. The list's choice reaches its field on leaving it: the
// rule reads the choice.
void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(TObject*) {
  TQuery* p = MainTable;
  const Variant escolha = dblkModalidadeFrete->KeyValue();
  const double codigo = escolha.IsNull() ? 0 : ValorOuZero(escolha);
  if (codigo != 0 && codigo != 3) {
    if (!EmEdicao(p)) p->Edit();
    cxDBCheckBox1->SetChecked(false);
    p->FieldByName("COBRAR_FRETE_VENDA")->SetAsFloat(0);
    cxDBCheckBox1->SetEnabled(false);
  } else if (Num(p, "FECHADO") == 0) {
    cxDBCheckBox1->SetEnabled(true);
  }
  cxDBCheckBox1PropertiesChange(cxDBCheckBox1);
}

// A freight not charged to the client has no value on the order.
void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange(TObject*) {
  TQuery* p = MainTable;
  if (!cxDBCheckBox1->Checked()) {
    DBEditValorFrete->ReadOnly = true;
    DBEditValorFrete->Color = clBtnFace;
    if (EmEdicao(p) && Num(p, "VALOR_FRETE") > 0) p->FieldByName("VALOR_FRETE")->SetAsFloat(0);
  } else if (Num(p, "FECHADO") == 0) {
    DBEditValorFrete->ReadOnly = false;
    DBEditValorFrete->Color = clWhite;
  }
}

void TF_DigitacaoPedidoDetalhe::HabilitaNumeroReservado() {
  if (ValorOuZero(ValorConfiguracao("codigo_pais_empresa")) != 5860) return;
  pnlNumeroReservado->SetVisible(Q_Categoria->Active() && !Q_Categoria->IsEmpty() &&
                                 Num(Q_Categoria, "UTILIZA_NUMERACAO_NF_RESERVADA") == 1);
}

void TF_DigitacaoPedidoDetalhe::RuzaviDBDateTimeEdit1Enter(TObject*) {
  dataEntregaAoEntrar_ = MainTable->FieldByName("DATA_ENTREGA")->AsVariant();
  // The editor can be reached with the box unticked (an order derived from
  // another opens the whole panel): an order without a date keeps none.
  if (CheckBox1->Checked()) return;
  RuzaviDBDateTimeEdit1->SetEnabled(false);
  TQuery* p = MainTable;
  if (EmEdicao(p) && !p->FieldByName("DATA_ENTREGA")->IsNull())
    p->FieldByName("DATA_ENTREGA")->Clear();
}

void TF_DigitacaoPedidoDetalhe::RuzaviDBDateTimeEdit1PropertiesChange(TObject*) {
  TQuery* p = MainTable;
  if (p->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull() || B_FecharPedido->Enabled()) return;
  if (EmEdicao(p) && RegistroAlterado(p)) GravaEVoltaEdicao();
}

void TF_DigitacaoPedidoDetalhe::RuzaviDBDateTimeEdit1Exit(TObject*) {
  AtualizaSituacaoCredito();
  DataEntrega_OK = !MainTable->FieldByName("DATA_ENTREGA")->IsNull();
  GatilhoInclusaoItens(false);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(TObject*) {
  TQuery* p = MainTable;
  if (Num(p, "NOTA_DEVOLUCAO") == 0 || !EmEdicao(p)) return;
  Owned<TQuery> nota =
      AbreQuery(kSqlNotaDevolucao, {{"NOTA", p->FieldByName("NOTA_DEVOLUCAO")->AsVariant()},
                                    {"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()}});
  if (nota->IsEmpty()) {
    NotaDevolucao_Ok = false;
    Recusa(
        "Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor Verifique!",
        mtError);
  }
  p->FieldByName("DESC_ENTRADA_DEV")
      ->SetAsString("Nota: " + Txt(nota.get(), "NOTA_ENTRADA") +
                    " Série: " + Txt(nota.get(), "SERIE"));
  p->FieldByName("NRO_NOTA_DEV")->SetValue(nota->FieldByName("NOTA_ENTRADA")->AsVariant());
  NotaDevolucao_Ok = true;
  GatilhoInclusaoItens(false);
}

void TF_DigitacaoPedidoDetalhe::b_nota_devClick(TObject*) {
  Foca(DBNotaDevolucao);
  TQuery* p = MainTable;
  // The search lists every client's notes; the exit refuses another's.
  Variant nota =
      F_PesquisaGlobal5->Open(kSqlPesquisaNotaDevolucao, 1, "", pgWordSearch, 3, 4,
                              {{"EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
  if (nota.IsNull()) return;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("NOTA_DEVOLUCAO")->SetValue(nota);
  DBNotaDevolucaoExit(DBNotaDevolucao);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 114 && b_nota_dev->Enabled()) b_nota_dev->Click();
}

}  // namespace vorta
