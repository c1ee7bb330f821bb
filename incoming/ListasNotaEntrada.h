#pragma once
// The child lists both incoming-note detail screens keep beside the note:
// the purchase orders it delivers, the goods notes a freight note spreads
// its freight over, the export invoices carrying its expenses, its
// financial distribution with the totals that gate its payable titles, and
// the history of the assets its items charge. Each screen lays the lists
// out on its own tabs; the statements and the rules that read the database
// the same way for both live here. Every value is bound.
#include <functional>
#include <string>

#include "incoming/RotinasDistribuicaoCusto.h"
#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TWinControl;

namespace listas_nota_entrada {

// ---- delivered purchase orders ----

// The payment term is the condition the order's supplier quoted in its
// purchase process, else the order's own instalments.
inline constexpr const char* kSqlOrdensEntregues = R"sql(
SELECT /*PRG #1754*/ V.SEQUENCIAL_NOTA_ENTRADA, V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA,
       V.CODIGO_EMPRESA, V.CODIGO_FORNECEDOR, V.DATA_EMISSAO, O.NUMERO_ORDEM, O.CODIGO_EMPENHO,
       O.VALOR_TOTAL,
       SUBSTR(NVL((SELECT MAX(CP.DESCRICAO)
                     FROM VORTA_MAT.COTACAO_COMPRA CC, VORTA_MAT.COTACAO_COMPRA_FORNECEDOR CF,
                          VORTA_MAT.CONDICAO_PAGAMENTO_COMPRA CP
                    WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO
                      AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                      AND CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
                      AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
                      AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA),
                  VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA,
                                                                      O.ANO_ORDEM_COMPRA)),
              1, 40) PRAZO_PAGAMENTO
  FROM VORTA_MAT.V_ORDEM_COMPRA_ENTREGUE V, VORTA_MAT.ORDEM_COMPRA O
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA
 ORDER BY V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA
)sql";

inline constexpr const char* kSqlInsereOrdemEntregue = R"sql(
INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)
)sql";

inline constexpr const char* kSqlExcluiOrdemEntregue = R"sql(
DELETE FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
   AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA
)sql";

inline constexpr const char* kVariasOrdens =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra para a mesma nota fiscal. Por favor verifique.";

// Stored delivered orders and items of the note.
int OrdensDaNota(const Variant& Nota);
int ItensDaNota(const Variant& Nota);
// Whether the note already delivers the order of that year and number, and
// what the clerk is told when it is linked again.
bool OrdemEntregueNaNota(const Variant& Nota, const Variant& Ano, const Variant& Numero);
inline std::string OrdemJaVinculada(const std::string& Documento) {
  return "A Ordem de Compra " + Documento + " já está vinculada a esta Nota de Entrada!";
}

// The order a delivered-order row names, checked and copied into the row
// (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPENHO, PRAZO_PAGAMENTO):
// a second order where the parameters allow one order per note, an order
// of no supplier of the note's family (its head office's CNPJ, else its
// own: the suppliers sharing it or their head office), an order the note
// already delivers and, where the category asks, an order issued after
// the note are refused; an empty code
// stops the post silently. The row's NUMERO_ORDEM is the typed code.
void VerificaOrdemEntregue(TDataSet& Linha, TDataSet& Nota, bool PermiteVariasOrdens);

// ---- freight spread ----

inline constexpr const char* kSqlFreteNota = R"sql(
SELECT /*PRG #1754*/ FN.SEQUENCIAL_FRETE_NOTA_ENTRADA, FN.SEQUENCIAL_NOTA_FRETE,
       FN.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA,
       N.VALOR_TOTAL, F.RAZAO_SOCIAL, F.CODIGO_FORNECEDOR
  FROM VORTA_MAT.FRETE_NOTA_ENTRADA FN, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F
 WHERE FN.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_ENTRADA
   AND N.SEQUENCIAL_NOTA_ENTRADA (+) = FN.SEQUENCIAL_NOTA_ENTRADA
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
 ORDER BY FN.SEQUENCIAL_FRETE_NOTA_ENTRADA
)sql";

inline constexpr const char* kSqlInsereFreteNota = R"sql(
INSERT INTO VORTA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA)
VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA)
)sql";

inline constexpr const char* kSqlAlteraFreteNota = R"sql(
UPDATE VORTA_MAT.FRETE_NOTA_ENTRADA
   SET SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA
)sql";

inline constexpr const char* kSqlExcluiFreteNota = R"sql(
DELETE FROM VORTA_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA
)sql";

inline constexpr const char* kSqlNotaDoFrete = R"sql(
SELECT nota_entrada, data_entrada FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// ---- invoices ----

inline constexpr const char* kSqlInvoicesNota = R"sql(
SELECT /*PRG #1754*/ NI.ID_NOTA_ENTRADA_INVOICE, NI.SEQUENCIAL_NOTA_ENTRADA, NI.ID_INVOICE, NI.VALOR,
       I.NUMERO_INVOICE, I.ID_ORDEM_VENDA, OV.DESCRICAO
  FROM VORTA_MAT.NOTA_ENTRADA_INVOICE NI, VORTA_VEN.INVOICE I, VORTA_VEN.ORDEM_VENDA OV
 WHERE NI.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.ID_INVOICE (+) = NI.ID_INVOICE
   AND OV.ID_ORDEM_VENDA (+) = I.ID_ORDEM_VENDA
 ORDER BY NI.ID_NOTA_ENTRADA_INVOICE
)sql";

inline constexpr const char* kSqlInsereInvoice = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)
VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR)
)sql";

inline constexpr const char* kSqlAlteraInvoice = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA_INVOICE SET ID_INVOICE = :ID_INVOICE, VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE
)sql";

inline constexpr const char* kSqlExcluiInvoice = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_INVOICE WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE
)sql";

inline constexpr const char* kSqlPesquisaInvoice = R"sql(
SELECT I.ID_INVOICE "Código", I.NUMERO_INVOICE "Número Invoice", I.ID_ORDEM_VENDA "Ordem de Venda",
       OV.DESCRICAO "Descrição"
  FROM VORTA_VEN.INVOICE I, VORTA_VEN.ORDEM_VENDA OV
 WHERE OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
   AND OV.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Another row of the note already ties the row's invoice to it.
bool InvoiceRepetida(TDataSet& Linha);
// The invoice's number, sales order and description into the row.
void PreencheInvoice(TDataSet& Linha, const Variant& Invoice);
// The stored VALOR of the note's invoice rows.
double TotalInvoices(const Variant& Nota);

// ---- financial distribution ----

inline constexpr const char* kSqlDistribuicaoCusto = R"sql(
SELECT /*PRG #1754*/ C.ID_NOTA_ENTRADA_CUSTO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_EMPENHO,
       C.CODIGO_OBJETO_CUSTO, C.CODIGO_CONTA_CONTABIL, C.VALOR, C.ORIGEM,
       E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CC.CONTA
  FROM VORTA_MAT.NOTA_ENTRADA_CUSTO C, VORTA_GER.EMPENHO E, VORTA_GER.OBJETO_CUSTO O,
       VORTA_FIS.CONTA_CONTABIL CC
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND E.CODIGO_EMPENHO (+) = C.CODIGO_EMPENHO
   AND O.CODIGO_OBJETO_CUSTO (+) = C.CODIGO_OBJETO_CUSTO
   AND CC.CODIGO_CONTA_CONTABIL (+) = C.CODIGO_CONTA_CONTABIL
 ORDER BY C.ID_NOTA_ENTRADA_CUSTO
)sql";

inline constexpr const char* kSqlInsereCusto = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO
  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,
   CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)
VALUES
  (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO,
   :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)
)sql";

inline constexpr const char* kSqlAlteraCusto = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA_CUSTO
   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO
)sql";

inline constexpr const char* kSqlExcluiCusto = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO
)sql";

inline constexpr const char* kSqlTotalCusto = R"sql(
SELECT /*PRG #1754*/ NVL(SUM(C.VALOR), 0) VALOR_DISTRIBUIDO,
       NVL(N.VALOR_TOTAL, 0) - NVL(SUM(C.VALOR), 0) A_DISTRIBUIR, N.VALOR_TOTAL
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.NOTA_ENTRADA_CUSTO C
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND C.SEQUENCIAL_NOTA_ENTRADA (+) = N.SEQUENCIAL_NOTA_ENTRADA
 GROUP BY N.VALOR_TOTAL
)sql";

inline constexpr const char* kSqlNotasReferenciadas = R"sql(
SELECT VORTA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA) REFERENCIADA FROM DUAL
)sql";

inline constexpr const char* kSqlPesquisaTabelaRateio = R"sql(
SELECT /*PRG #1754*/ t.id_tabela_rateio "Tabela", t.descricao "Descrição" FROM vorta_ger.tabela_rateio t
)sql";

inline constexpr const char* kItemAlteraDistribuicao =
    "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por favor, altere a distribuição pelo item !";
inline constexpr const char* kOrigemItemDistribuicao =
    "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da "
    "distribuição do item.\r\nCaso deseje alterá-lo, verifique as configurações de Conta "
    "Contábil e Objeto de Custo do Material!";

// The searches of a distribution line's empenho (with and without the
// unified chart), cost object and account; :EMPRESA is the note's company.
// The unified empenho and the account searches offer only accounts the
// note's references allow (:REFERENCIADA and :NOTA, as the line's check).
inline constexpr const char* kSqlPesquisaEmpenhoUnificado = R"sql(
SELECT DISTINCT P.DESCRICAO "Descrição", P.CODIGO_EMPENHO "Conta Contábil"
  FROM VORTA_GER.EMPENHO P, VORTA_GER.GRUPO_EMPENHO G, VORTA_FIS.CONTA_CONTABIL C
 WHERE G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('D', 'I')
   AND P.ATIVO = 1
   AND P.TIPO_EMPENHO_FINANCEIRO = 1
   AND C.CONTA = P.CODIGO_EMPENHO
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
   AND (:REFERENCIADA NOT IN (1, 2)
        OR (:REFERENCIADA = 1
            AND EXISTS (SELECT 1
                          FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_MAT.NOTA_ENTRADA_CUSTO NC
                         WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                           AND NC.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
                           AND NC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL))
        OR (:REFERENCIADA = 2
            AND EXISTS (SELECT 1
                          FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M,
                               VORTA_MAT.GRUPO_CONTA_CONTABIL GC
                         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                           AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                           AND GC.CODIGO_EMPRESA = :EMPRESA
                           AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                           AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO
                           AND GC.CONTA_DESPESA_ESTOQUE = C.CODIGO_CONTA_CONTABIL)))
)sql";

inline constexpr const char* kSqlPesquisaEmpenho = R"sql(
SELECT DISTINCT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código Empenho"
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G, VORTA_GER.EMPENHO_CONTA EC,
       VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('D', 'I')
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO
   AND EC.CODIGO_EMPRESA = :EMPRESA
   AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
   AND OCF.CODIGO_FUNCIONARIO = FU.CODIGO_FUNCIONARIO
   AND FU.USERNAME = USER
)sql";

inline constexpr const char* kSqlPesquisaObjeto = R"sql(
SELECT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código"
  FROM VORTA_GER.OBJETO_CUSTO O, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
 WHERE O.ATIVO = 1
   AND OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND OCF.CODIGO_FUNCIONARIO = FU.CODIGO_FUNCIONARIO
   AND FU.USERNAME = USER
)sql";

inline constexpr const char* kSqlPesquisaConta = R"sql(
SELECT C.CONTA "Conta", C.CLASSIFICACAO "Classificação", C.DESCRICAO "Descrição"
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.ATIVA = 1
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
   AND (:REFERENCIADA NOT IN (1, 2)
        OR (:REFERENCIADA = 1
            AND EXISTS (SELECT 1
                          FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_MAT.NOTA_ENTRADA_CUSTO NC
                         WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                           AND NC.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
                           AND NC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL))
        OR (:REFERENCIADA = 2
            AND EXISTS (SELECT 1
                          FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M,
                               VORTA_MAT.GRUPO_CONTA_CONTABIL GC
                         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                           AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                           AND GC.CODIGO_EMPRESA = :EMPRESA
                           AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                           AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO
                           AND GC.CONTA_DESPESA_ESTOQUE = C.CODIGO_CONTA_CONTABIL)))
 ORDER BY C.CLASSIFICACAO
)sql";

// A line whose empenho the items' own distribution also charges.
bool LinhaDoItem(const Variant& Nota, const Variant& Empenho);

// The session user's rights over the distribution: whether there is an
// employee row at all, and its two flags (0 when empty).
struct TPermissoesDistribuicao {
  bool TemFuncionario = false;
  double PermiteExcluir = 0;
  double AlterarDistribuicao = 0;
};
TPermissoesDistribuicao PermissoesDistribuicao();

// An approved or visaed title (SITUACAO_APROVACAO 'A' or 'V') that did not
// come from a forecast (ORIGEM 'P'), on the dataset's current row.
bool TituloAprovado(TDataSet* Titulos);

// The note takes part in the cost system: the configured date is set and
// the note's entry is on or after it.
bool NoSistemaDeCusto(TDataSet& Nota);
// Refuses, before lines are added, a note entered before the cost system.
void RecusaAntesDoCusto(TDataSet& Nota);

// The checks of a distribution line before it is posted, in order: the
// pair of empenho and cost object the user may charge, an expense group, a
// leaf account for a typed account number (its key into
// CODIGO_CONTA_CONTABIL), and under the unified chart the cost objects the
// account allows and a financial account the note's references allow. A
// refusal is a message and a silent abort.
struct TContextoLinhaDistribuicao {
  double Empresa = 0;
  bool Unificado = false;
  // Cost objects of the header's account (a unified chart without a pair
  // the user may charge is refused only above one).
  int PossuiObjetoCusto = 0;
  TRestricaoReferencia Referencia;
  TWinControl* FocoObjeto = nullptr;
  TWinControl* FocoConta = nullptr;
  // Unified chart: run with the line's empenho before its account is read.
  std::function<void(double Empenho)> VerificaConta;
};
// Returns the unified chart's data of the line's account (empty otherwise).
TDadosContaEmpenho VerificaLinhaDistribuicao(TDataSet& Linha, const TContextoLinhaDistribuicao& c);

// Writes the distribution lines of the apportionment table for the note,
// in a transaction of its own or the caller's.
void IncluiPelaTabela(double Tabela, const Variant& Nota);

// ---- equipment history ----

inline constexpr const char* kSqlHistorico = R"sql(
SELECT /*PRG #1754*/ B.DESCRICAO, H.ID_HISTORICO_NOTA_EQUIPAMENTO, H.ID_BEM,
       H.SEQUENCIAL_NOTA_ENTRADA, H.OBSERVACOES, B.CODIGO_BEM,
       RPAD(SUBSTR(H.OBSERVACOES, 1, 50), 50) OBSERVACAO
  FROM VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO H, VORTA_FIS.BEM B
 WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND B.ID_BEM = H.ID_BEM
 ORDER BY H.ID_HISTORICO_NOTA_EQUIPAMENTO
)sql";

inline constexpr const char* kSqlInsereHistorico = R"sql(
INSERT INTO VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM, SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES)
VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM, :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES)
)sql";

inline constexpr const char* kSqlAlteraHistorico = R"sql(
UPDATE VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO SET ID_BEM = :ID_BEM, OBSERVACOES = :OBSERVACOES
 WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO
)sql";

inline constexpr const char* kSqlExcluiHistorico = R"sql(
DELETE FROM VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO
)sql";

// Only the assets the note's items charge through their distribution.
inline constexpr const char* kSqlPesquisaBem = R"sql(
SELECT B.CODIGO_BEM "Código", B.DESCRICAO "Descrição", B.ID_BEM "Código Identificador"
  FROM VORTA_FIS.BEM B
 WHERE B.ID_BEM IN (SELECT O.ID_BEM FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
                     WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
   AND UPPER(B.DESCRICAO) LIKE UPPER(:wordsearch)
)sql";

inline constexpr const char* kSqlBemDaNota = R"sql(
SELECT B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO
  FROM VORTA_FIS.BEM B
 WHERE B.CODIGO_BEM = :CODIGO_BEM
   AND B.ID_BEM IN (SELECT O.ID_BEM FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
                     WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
)sql";

// The history row's asset is one the note's items charge; its OBSERVACAO
// takes the first 40 characters of OBSERVACOES. Foco takes the focus of a
// refusal.
void VerificaHistoricoEquipamento(TDataSet& Linha, TWinControl* Foco);

// ---- the freight letter a note was generated from ----

// The CT-e and freight letter; the letter's number is the CT-e's series
// followed by its number.
inline constexpr const char* kSqlCartaFrete = R"sql(
SELECT C.ID_CTE CHAVE_CTE, C.NUMERO_DOCUMENTO NUMERO_CTE,
       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_CTE, CF.SEQUENCIAL_CARTA_FRETE CHAVE_CARTA_FRETE,
       TO_NUMBER(C.SERIE || C.NUMERO_DOCUMENTO) NUMERO_CARTA_FRETE,
       CF.VALOR_SUBCONTRATACAO VALOR_CARTA_FRETE,
       C.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA_CTE
  FROM VORTA_FIS.CTE_CARTA_FRETE CF, VORTA_FIS.CTE C, VORTA_FIS.EMPRESA E
 WHERE CF.SEQUENCIAL_CARTA_FRETE = :SEQUENCIAL_CARTA_FRETE
   AND C.ID_CTE = CF.ID_CTE
   AND E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA
)sql";

}  // namespace listas_nota_entrada
}  // namespace vorta
