// The list itself: the company and the mode, the search, the new note's
// defaults and number, the checks before a note is written and the
// cancellation of notes.
#include <cmath>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Drives the list of a company's entry notes, from search to cancellation. The base form builds
// the controls, and the derived form attaches the queries, the write statements and the handlers.
// Showing the form loads settings and parameters, then runs the search, which rebuilds its SQL
// from an untouched copy for the mode chosen by the radio buttons. The detail form edits the same
// MainTable, so its insert and post events supply the defaults and the checks. Cancelling hands
// the selected notes to SQL through VORTA.CLAUSULA_IN under key 0.
TF_NotaEntrada* F_NotaEntrada = nullptr;

namespace {

// The notes of the company; the search puts the mode's condition on the
// inner rows at /*FILTRO*/.
const char* const kSqlNotas = R"sql(
SELECT * FROM (SELECT * FROM (
SELECT /*PRG# 3336*/ NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_FORNECEDOR, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE,
       NE.SENHA, NE.ESPECIE, NE.DATA_EMISSAO, NE.DATA_ENTRADA, NE.DESPESAS_ACESSORIAS, NE.VALOR_TOTAL, NE.DESCONTOS,
       NE.TOTAL_PRODUTOS, NE.NOTA_SAIDA, NE.CONFERIDA, NE.BASE_ICMS, NE.ALIQUOTA_ICMS, NE.VALOR_ICMS, NE.ISENTOS_ICMS,
       NE.OUTRAS_ICMS, NE.BASE_IPI, NE.ALIQUOTA_IPI, NE.VALOR_IPI, NE.ISENTOS_IPI, NE.OUTRAS_IPI, NE.OBSERVACOES,
       NE.USO_INTERNO, NE.FRETE, NE.SITUACAO, NE.SEQUENCIAL_LANCAMENTO, NE.CODIGO_CLIENTE, NE.NOTA_TRANSFERENCIA,
       NE.VALOR_TRANSFERIDO, NE.SEQUENCIAL_CATEGORIA_ENTRADA, NE.USUARIO, NE.CODIGO_OBJETO_CUSTO, NE.CODIGO_EMPENHO,
       NE.ANO_LIVROS, NE.NUMERO_LIVROS, NE.DOCUMENTO, NE.TIPO_FRETE, NE.PESO_BRUTO, NE.PESO_LIQUIDO,
       NE.ESPECIE_VOLUMES, NE.USUARIO_BAIXA_DIVERGENCIA, NE.DATA_BAIXA_DIVERGENCIA, NE.JUSTIFICATIVA_BAIXA_DIVERGEN,
       NE.CUSTO_FRETE, NE.SEQUENCIAL_TRANSPORTADORA, NE.ID_PROPRIEDADE_RURAL, NE.ORIGEM, NE.ACERTO_PESSOA_JURIDICA,
       NE.OBSERVACOES_ADICIONAIS, NE.IMPRESSAO_BASE_ICMS, NE.COMPLEMENTO, NE.TIPO, NE.PLACA_VEICULO, NE.UF_PLACA,
       NE.UF, NE.NUMERO_COMPLEMENTO, NE.ID_ORDEM_COMPRA_GADO, NE.CODIGO_INDICE, NE.SEQUENCIAL_CONDICAO_PAGAMENTO,
       NE.NUMERO_LOTE, NE.DATA_LIVRO,
       TO_DATE(TO_CHAR(NE.DATA_EMISSAO, 'DD/MM/YYYY'), 'DD/MM/YYYY') EMISSAO,
       TO_DATE(TO_CHAR(NE.DATA_ENTRADA, 'DD/MM/YYYY'), 'DD/MM/YYYY') ENTRADA,
       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, PR.DESCRICAO "Propriedade Rural",
       EM.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.CGC_MATRIZ, F.ID_ENTIDADE,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, SUBSTR(C.DESCRICAO, 1, 40) NOME_CATEGORIA, C.FRETE EH_FRETE,
       EP.NOME NOME_PECUARISTA_ORDEM_COMPRA, I.DESCRICAO DESCRICAO_INDICE,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESC_CONDICAO_PAGAMENTO,
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.ITEM_ESPECIE_NOTA IE
                          WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) THEN 1 ELSE 0 END AUTOMATICA
  FROM VORTA_MAT.NOTA_ENTRADA NE
  JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
  JOIN VORTA_FIN.INDICE I ON I.CODIGO_INDICE = NE.CODIGO_INDICE
  LEFT JOIN VORTA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NE.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = NE.CODIGO_EMPENHO
  LEFT JOIN VORTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = NE.CODIGO_OBJETO_CUSTO
  LEFT JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = NE.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = NE.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA > 0
   AND NE.CODIGO_FORNECEDOR > 0
   AND NE.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NE.ORIGEM IN ('F', 'E')
) /*FILTRO*/)
 ORDER BY NOTA_ENTRADA
)sql";

// Parameters carry the field names of MainTable. A null SITUACAO is stored as 'F' and a null
// CONFERIDA as 'N', while VALOR_TOTAL and DESCONTOS go in as they are and rely on the zeros set in
// MainTableAfterInsert. The dates lose their time of day here.
const char* const kSqlInsere = R"sql(
INSERT /*PRG# 3336*/ INTO VORTA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, SENHA, USO_INTERNO, CODIGO_FORNECEDOR, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE,
   DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, NOTA_SAIDA, CONFERIDA,
   ALIQUOTA_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, ISENTOS_IPI, OUTRAS_IPI,
   OBSERVACOES, FRETE, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, DOCUMENTO,
   TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUMES, SEQUENCIAL_TRANSPORTADORA, ID_PROPRIEDADE_RURAL, ORIGEM,
   ACERTO_PESSOA_JURIDICA, OBSERVACOES_ADICIONAIS, IMPRESSAO_BASE_ICMS, COMPLEMENTO, TIPO, PLACA_VEICULO, UF_PLACA,
   UF, NUMERO_COMPLEMENTO, ID_ORDEM_COMPRA_GADO, CODIGO_INDICE, SEQUENCIAL_CONDICAO_PAGAMENTO, NUMERO_LOTE)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :SENHA, :USO_INTERNO, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE,
   :ESPECIE, TRUNC(:DATA_EMISSAO), TRUNC(:DATA_ENTRADA), :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS,
   NVL(:TOTAL_PRODUTOS, 0), :NOTA_SAIDA, NVL(:CONFERIDA, 'N'), NVL(:ALIQUOTA_ICMS, 0), NVL(:ISENTOS_ICMS, 0),
   NVL(:OUTRAS_ICMS, 0), NVL(:BASE_IPI, 0), NVL(:ALIQUOTA_IPI, 0), NVL(:VALOR_IPI, 0), NVL(:ISENTOS_IPI, 0),
   NVL(:OUTRAS_IPI, 0), :OBSERVACOES, NVL(:FRETE, 0), NVL(:SITUACAO, 'F'), :SEQUENCIAL_CATEGORIA_ENTRADA,
   :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :DOCUMENTO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :ESPECIE_VOLUMES,
   :SEQUENCIAL_TRANSPORTADORA, :ID_PROPRIEDADE_RURAL, :ORIGEM, :ACERTO_PESSOA_JURIDICA, :OBSERVACOES_ADICIONAIS,
   :IMPRESSAO_BASE_ICMS, :COMPLEMENTO, :TIPO, :PLACA_VEICULO, :UF_PLACA, TRIM(:UF), :NUMERO_COMPLEMENTO,
   :ID_ORDEM_COMPRA_GADO, :CODIGO_INDICE, :SEQUENCIAL_CONDICAO_PAGAMENTO, :NUMERO_LOTE)
)sql";

// The row is found by the key as it was before the edit, through the OLD_ parameter. SENHA and
// USO_INTERNO are absent from the SET list, so an edit leaves the stored values alone. BASE_ICMS
// and VALOR_ICMS are read by the list but written by neither this statement nor the insert.
const char* const kSqlAltera = R"sql(
UPDATE /*PRG# 3336*/ VORTA_MAT.NOTA_ENTRADA
   SET CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, CODIGO_EMPRESA = :CODIGO_EMPRESA, NOTA_ENTRADA = :NOTA_ENTRADA,
       SERIE = :SERIE, ESPECIE = :ESPECIE, DATA_EMISSAO = :DATA_EMISSAO, DATA_ENTRADA = :DATA_ENTRADA,
       DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS, VALOR_TOTAL = NVL(:VALOR_TOTAL, 0),
       DESCONTOS = NVL(:DESCONTOS, 0), TOTAL_PRODUTOS = NVL(:TOTAL_PRODUTOS, 0), NOTA_SAIDA = :NOTA_SAIDA,
       CONFERIDA = NVL(:CONFERIDA, 'N'), ALIQUOTA_ICMS = NVL(:ALIQUOTA_ICMS, 0),
       ISENTOS_ICMS = NVL(:ISENTOS_ICMS, 0), OUTRAS_ICMS = NVL(:OUTRAS_ICMS, 0), BASE_IPI = NVL(:BASE_IPI, 0),
       ALIQUOTA_IPI = NVL(:ALIQUOTA_IPI, 0), VALOR_IPI = NVL(:VALOR_IPI, 0), ISENTOS_IPI = NVL(:ISENTOS_IPI, 0),
       OUTRAS_IPI = NVL(:OUTRAS_IPI, 0), OBSERVACOES = :OBSERVACOES, FRETE = NVL(:FRETE, 0),
       SITUACAO = NVL(:SITUACAO, 'F'), SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA,
       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, DOCUMENTO = :DOCUMENTO,
       TIPO_FRETE = :TIPO_FRETE, PESO_BRUTO = :PESO_BRUTO, PESO_LIQUIDO = :PESO_LIQUIDO,
       ESPECIE_VOLUMES = :ESPECIE_VOLUMES, SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
       ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, ORIGEM = :ORIGEM,
       ACERTO_PESSOA_JURIDICA = :ACERTO_PESSOA_JURIDICA, OBSERVACOES_ADICIONAIS = :OBSERVACOES_ADICIONAIS,
       IMPRESSAO_BASE_ICMS = :IMPRESSAO_BASE_ICMS, COMPLEMENTO = :COMPLEMENTO, TIPO = :TIPO,
       PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA, UF = TRIM(:UF),
       NUMERO_COMPLEMENTO = :NUMERO_COMPLEMENTO, ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,
       CODIGO_INDICE = :CODIGO_INDICE, SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
       NUMERO_LOTE = :NUMERO_LOTE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
)sql";

// Removes the note's own row by its old key. Cancelling is a different path: it keeps the row and
// changes SITUACAO.
const char* const kSqlExclui = R"sql(
DELETE /*PRG# 3336*/ FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
)sql";

// Offers the companies for which PERMISSAO_EMPRESA returns 1. The label starts with the code, so
// sorting by column 2 sorts by code first: company 1 shows as "( 01) " and its name, the blank
// being the place TO_CHAR keeps for a sign.
const char* const kSqlEmpresas = R"sql(
SELECT /*PRG# 3336*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM VORTA_FIS.EMPRESA
 WHERE VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 2
)sql";

// RPAD fixes the formatted description at 8 characters: one of 5 gets three blanks, one of 10
// loses its last two.
const char* const kSqlParametros = R"sql(
SELECT /*PRG# 3336*/ P.*, RPAD(UPPER(P.DESCRICAO_FUNRURAL), 8, ' ') DESCRICAO_FUNRURAL_FORMATADA
  FROM VORTA_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Supplies the raw-material ESPECIE and SERIE of a new note and the CONTROLA_NUMERACAO_NOTA switch
// that ProximoNumeroNF tests.
const char* const kSqlParametroVendas = R"sql(
SELECT /*PRG# 3336*/ * FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlParametrosNFe = R"sql(
SELECT /*PRG# 3336*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR
  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The ledger account behind a commitment code: the company's own or its
// head office's, with the cost objects it carries.
const char* const kSqlContaContabil = R"sql(
SELECT /*PRG# 3336*/ :CODIGO_EMPENHO CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       (SELECT CASE WHEN COUNT(*) = 1 THEN MAX(CO.CODIGO_OBJETO_CUSTO) END FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,
       (SELECT MAX(OC.DESCRICAO) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, VORTA_GER.OBJETO_CUSTO OC
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL
           AND OC.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
         HAVING COUNT(*) = 1) DESCRICAO,
       CC.CODIGO_CONTA_CONTABIL, CC.CONTA
  FROM VORTA_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = TO_CHAR(:CODIGO_EMPENHO)
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL FI
                                  WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

// The database function hands out the number. NVL covers a null TIPO, and an empty one too, since
// Oracle treats an empty string as null.
const char* const kSqlNumeroNFe = R"sql(
SELECT /*PRG #4486*/ VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,NVL(:TIPO, 'NE')) NUMERO_NOTA FROM DUAL
)sql";

// The highest number of the raw-material series among the company's
// outgoing and incoming notes.
const char* const kSqlNumeroControlado = R"sql(
SELECT /*PRG #1754*/ NVL(MAX(NUMERO), 0) + 1 NUMERO_NOTA
  FROM (SELECT MAX(NS.NOTA_SAIDA) NUMERO FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND UPPER(NS.ESPECIE) = UPPER(:ESPECIE) AND NS.SERIE = :SERIE
        UNION ALL
        SELECT MAX(NE.NOTA_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA NE
         WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NE.ORIGEM IN ('F', 'D')
           AND UPPER(NE.ESPECIE) = UPPER(:ESPECIE) AND NE.SERIE = :SERIE)
)sql";

// The classic series: the next number after the notes of the latest issue
// date of the series.
const char* const kSqlSequencia = R"sql(
SELECT /*PRG# 3337*/ NVL(MAX(NE.NOTA_ENTRADA) + 1, 0) NUMERO_NOTA
  FROM VORTA_MAT.NOTA_ENTRADA NE
 WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NE.ORIGEM IN ('F', 'D') AND NE.SERIE = :SERIE
   AND NE.DATA_EMISSAO = (SELECT MAX(N2.DATA_EMISSAO) FROM VORTA_MAT.NOTA_ENTRADA N2
                           WHERE N2.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N2.ORIGEM IN ('F', 'E', 'D')
                             AND N2.SERIE = :SERIE)
)sql";

// A row here means the number is taken. Number, company, ESPECIE and SERIE must all match, and
// notes of another ORIGEM do not count.
const char* const kSqlNotaCadastrada = R"sql(
SELECT /*PRG# 3336*/ 1 FROM VORTA_MAT.NOTA_ENTRADA
 WHERE NOTA_ENTRADA = :NOTA_ENTRADA AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND ESPECIE = :ESPECIE
   AND SERIE = :SERIE AND ORIGEM = 'F'
)sql";

// The state is reached through the postal code and its city. With the outer joins, a property
// without a known postal code still gives a row, with a null UF.
const char* const kSqlUFPropriedade = R"sql(
SELECT /*PRG# 3336*/ TRIM(CI.UF) UF
  FROM VORTA_PEC.PROPRIEDADE_RURAL P
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = P.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

// The link between account and cost object is not enough: the cost object must also be active.
const char* const kSqlObjetoCustoDaConta = R"sql(
SELECT /*PRG# 3336*/ 1 FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
  JOIN VORTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
 WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND OC.ATIVO = 1
)sql";

// A commitment passes when it is active, of the financial type, and matched by an account of the
// company or of the company it is a branch of. The account must also be a leaf, since
// POSSUI_FILHOS has to return 0.
const char* const kSqlEmpenhoValido = R"sql(
SELECT /*PRG# 3336*/ 1 FROM VORTA_GER.EMPENHO EM, VORTA_FIS.CONTA_CONTABIL CC
 WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1
   AND CC.CONTA = TO_CHAR(EM.CODIGO_EMPENHO)
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL FI
                                  WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
)sql";

const char* const kSqlCategoriaAtiva = R"sql(
SELECT /*PRG# 3336*/ ATIVA FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
)sql";

// Exclusive mode lets other sessions go on querying both tables but makes their inserts, updates
// and deletes wait. Outgoing notes are locked as well as incoming ones.
const char* const kSqlTravaNumeracao = R"sql(
begin lock table /*PRG #3336*/ vorta_mat.nota_entrada, vorta_mat.nota_saida in exclusive mode; end;
)sql";

// The smallest EMITENTE speaks for the whole selection: values 1, 0 and 1 give 0. The aggregate
// returns one row even when nothing matches, and NVL then makes it 1.
const char* const kSqlEmitenteNFe = R"sql(
SELECT /*PRG# 3336*/ NVL(MIN(NF.EMITENTE), 1) EMITENTE
  FROM VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.SEQUENCIAL_NOTA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
)sql";

// Tested for emptiness alone; a note with several items returns several rows.
const char* const kSqlNotaAutomatica = R"sql(
SELECT /*PRG# 3336*/ 1 FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Both statements take their notes from the list under key 0, so ListaSelecionadas must have
// filled it in the same session's view. The notes stay in the table with SITUACAO 'C', while their
// payables are deleted.
const char* const kSqlCancelaServico = R"sql(
begin
  UPDATE /*PRG# 3336*/ VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'C'
   WHERE SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0);
  DELETE FROM VORTA_FIN.TITULO_PAGAR
   WHERE SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0);
end;
)sql";

// The package does the whole cancellation of one automatic note; p_resposta is 1 to ask for a
// replacement note and 0 for none.
const char* const kSqlCancelaAutomatica = R"sql(
begin vorta_pec.pkg_acerto.cancelar_nota(:p_sequencial_nota_entrada, :p_resposta); end;
)sql";

// EntidadeAtiva works on entities, so the carrier's key has to be translated first.
const char* const kSqlEntidadeTransportadora = R"sql(
SELECT /*PRG# 3336*/ ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
)sql";

// TColor keeps red in the low byte, then green, then blue: 29, 158 and 165 make 0x00A59E1D.
constexpr TColor kDenegada = 29 | (158 << 8) | (165 << 16);

// Covers both closed states, 'C' for cancelled and 'R' for denied, which block cancelling and
// deleting alike.
bool Cancelada(const std::string& situacao) { return situacao == "C" || situacao == "R"; }

}  // namespace

// Builds the look of the screen: company combo, the first two modes, grid and cancel button. Apart
// from the title click, the handlers set on these controls come from the derived constructor,
// which runs afterwards.
TCF_NotaEntrada::TCF_NotaEntrada(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Nota Fiscal de Entrada";
  Tag = 3336;
  Width = 800;
  Height = 500;
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresas);
  Q_Empresa->SetFieldType("RAZAO_SOCIAL", ftString, 120);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  TPanel* topo = Painel(this, "Panel1", this, alTop);
  Label1 = Rotulo(this, "Label1", topo, "Empresa");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", topo);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  RadioButton1 = make<TRadioButton>(this, "RadioButton1", topo);
  RadioButton1->Caption = "Serviço";
  RadioButton1->Font.Bold = true;
  RadioButton1->Font.Color = clGreen;
  // Checked while no click handler is attached, so choosing the initial mode starts no search.
  RadioButton1->SetChecked(true);
  RadioButton2 = make<TRadioButton>(this, "RadioButton2", topo);
  RadioButton2->Caption = "Automática";
  RadioButton2->Font.Bold = true;
  RadioButton2->Font.Color = clBlue;
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->ReadOnly = true;
  // The rows selected here are what ListaSelecionadas reads when notes are cancelled.
  DBGrid1->MultiSelect = true;
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  // EMISSAO and ENTRADA are the query's date-only expressions, not the stored DATA_EMISSAO and
  // DATA_ENTRADA.
  for (const Coluna& c :
       {Coluna{"ESPECIE", "Espécie", 56}, Coluna{"SERIE", "Série", 48},
        Coluna{"NOTA_ENTRADA", "Nota Entrada", 74},
        Coluna{"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor", 230}, Coluna{"EMISSAO", "Emissão", 83},
        Coluna{"ENTRADA", "Entrada", 66}, Coluna{"TOTAL_PRODUTOS", "Total Produto", 77},
        Coluna{"VALOR_TOTAL", "Valor Total", 71}}) {
    TColumn* col = DBGrid1->AddColumn(c.campo);
    col->Title.Caption = c.titulo;
    col->Title.Alignment = taCenter;
    col->Width = c.largura;
  }
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  SpeedButton2 =
      BotaoToolBar(this, ToolBar1, "SpeedButton2", "&Cancela Nota", "Cancela o registro corrente");
}

// Completes the base screen with the closed-note modes, then gives MainTable its query, types,
// write statements and events. The click handlers come last, once the queries they use exist.
TF_NotaEntrada::TF_NotaEntrada(TComponent* owner) : TCF_NotaEntrada(owner) {
  F_NotaEntrada = this;
  // The panel is found by the name the base constructor gave it, so the two strings must stay
  // equal.
  TPanel* topo = FindComponent<TPanel>("Panel1");
  RadioButton3 = make<TRadioButton>(this, "RadioButton3", topo);
  RadioButton3->Caption = "Canceladas";
  RadioButton3->Font.Bold = true;
  RadioButton3->Font.Color = clRed;
  RbDenegadas = make<TRadioButton>(this, "RbDenegadas", topo);
  RbDenegadas->Caption = "Denegadas";
  RbDenegadas->Font.Bold = true;
  RbDenegadas->Font.Color = kDenegada;
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", topo);
  CheckBox1->Caption = "Imprimir Somente Espelho";
  B_Pesquisa_Principal->Caption = "F&rete";
  B_Pesquisa_Principal->SetVisible(true);

  MainTable->SQL.SetText(kSqlNotas);
  Q_BacMainTable = QueryDaTela(this, "Q_BacMainTable", kSqlNotas);
  // These columns come from joins or expressions rather than from NOTA_ENTRADA itself, and their
  // types are declared here.
  for (const char* c :
       {"RAZAO_SOCIAL_TRANSPORTADORA", "Propriedade Rural", "DESCRICAO_EMPENHO",
        "DESCRICAO_OBJETO_CUSTO", "RAZAO_SOCIAL_FORNECEDOR", "CGC_FORNECEDOR", "CGC_MATRIZ",
        "RAZAO_SOCIAL_EMPRESA", "NOME_CATEGORIA", "EH_FRETE", "NOME_PECUARISTA_ORDEM_COMPRA",
        "DESCRICAO_INDICE", "DESC_CONDICAO_PAGAMENTO"})
    MainTable->SetFieldType(c, ftString, 120);
  for (const char* c : {"EMISSAO", "ENTRADA"}) MainTable->SetFieldType(c, ftDateTime);
  for (const char* c : {"AUTOMATICA", "ID_ENTIDADE", "CODIGO_CONDICAO_PAGAMENTO"})
    MainTable->SetFieldType(c, ftFloat);
  UPD_MainTable->InsertSQL.SetText(kSqlInsere);
  UPD_MainTable->ModifySQL.SetText(kSqlAltera);
  UPD_MainTable->DeleteSQL.SetText(kSqlExclui);
  MainTable->AfterInsert = [this](TDataSet& ds) { MainTableAfterInsert(ds); };
  MainTable->BeforePost = [this](TDataSet& ds) { MainTableBeforePost(ds); };
  // Cancel and delete depend on the SITUACAO of the current row, so they are worked out again at
  // each move.
  MainTable->AfterScroll = [this](TDataSet&) { HabilitaCancelamento(); };

  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_Parametros->SetFieldType("DESCRICAO_FUNRURAL_FORMATADA", ftString, 8);
  Q_ParametroVendas = QueryDaTela(this, "Q_ParametroVendas", kSqlParametroVendas);
  Q_ContaContabil = QueryDaTela(this, "Q_ContaContabil", kSqlContaContabil);
  for (const char* c : {"CODIGO_EMPENHO", "POSSUI_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO"})
    Q_ContaContabil->SetFieldType(c, ftFloat);
  Q_ContaContabil->SetFieldType("DESCRICAO", ftString, 100);
  Q_NumeroNFe = QueryDaTela(this, "Q_NumeroNFe", kSqlNumeroNFe);
  Q_Sequencia = QueryDaTela(this, "Q_Sequencia", kSqlSequencia);
  MontaImpressao();

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  // A double click follows the edit button, so it does nothing while that button is disabled.
  DBGrid1->OnDblClick = [this](TObject*) {
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  DBGrid1->OnGetCellFont = [this](TDBGrid* g, int rec, TColumn*, TGridDrawState st, TFont& f) {
    DBGrid1DrawColumnCell(g, rec, st, f);
  };
  // The parameters must be reloaded before the search, because defaults and checks read
  // Q_Parametros for the chosen company.
  DBLookupComboBox1->OnCloseUp = [this](TObject*) {
    AbreParametros();
    B_Localiza->Click();
  };
  for (TRadioButton* r : {RadioButton1, RadioButton2})
    r->OnClick = [this](TObject*) { ModoClick(); };
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  RbDenegadas->OnClick = [this](TObject* s) { RbDenegadasClick(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  B_Pesquisa_Principal->OnClick = [this](TObject* s) { B_Pesquisa_PrincipalClick(s); };
}

TF_NotaEntrada::~TF_NotaEntrada() {
  // Clears the global pointer if it still refers to this list; a list created later keeps its own.
  if (F_NotaEntrada == this) F_NotaEntrada = nullptr;
}

// With no company chosen the key counts as 0, which is then what the queries receive.
double TF_NotaEntrada::EmpresaEscolhida() const {
  return ValorOuZero(DBLookupComboBox1->KeyValue());
}

bool TF_NotaEntrada::ModoAutomatico() const { return RadioButton2->Checked(); }

// Must run after the combo has its value and again whenever the company changes. New-note
// defaults, the classic series and the category test in MainTableBeforePost all read the row
// opened here.
void TF_NotaEntrada::AbreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(Variant(EmpresaEscolhida()));
  Q_Parametros->Open();
}

// Settings come first, then the company, then its parameters, and the search last. The combo needs
// its value before AbreParametros and the search, as both read the company from it.
void TF_NotaEntrada::FormShow(TObject* Sender) {
  TCF_NotaEntrada::FormShow(Sender);
  {
    // utiliza_nfe and tipo_ambiente choose the numbering source and whether a post locks the
    // tables; tipo_emissor matters when cancelling.
    auto q = AbreQuery(kSqlParametrosNFe, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    utiliza_nfe = static_cast<int>(NumeroCampo(q.get(), "UTILIZA_NFE"));
    tipo_ambiente = static_cast<int>(NumeroCampo(q.get(), "IDENTIFICACAO_AMBIENTE_NFE"));
    tipo_emissor = static_cast<int>(NumeroCampo(q.get(), "TIPO_EMISSOR"));
  }
  // Switches on the ledger account checks in MainTableBeforePost when it is 1.
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  Q_Empresa->Close();
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(EmpresaAtual());
  Q_Acerto->Close();
  Q_Acerto->Open();
  Q_GrupoICMS->Close();
  Q_GrupoICMS->Open();
  AbreParametros();
  // A warning and no more: the form opens and searches even without an ICMS group.
  if (Q_Parametros->IsEmpty() || NumeroCampo(Q_Parametros, "SEQUENCIAL_GRUPO_ICMS") == 0)
    Application().MessageBox(
        "Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa" +
            FormatFloat("0", EmpresaEscolhida()) +
            ".\rPara continuar faça a parametrização necessária.",
        "Atenção", MB_OK | MB_ICONWARNING);
  B_Localiza->Click();
  // Keeps the text of the export query as it stands when the form is shown.
  SQL_Exportacao = Q_Exportacao_Frete_Velmora->SQL.Text();
  SpeedButton2->Left = 208;
  // Passed to the NF-e numbering function as TIPO; it equals the default that query applies to a
  // null.
  tipo_nota = "NE";
}

void TF_NotaEntrada::ModoClick() { B_Localiza->Click(); }

// Restores the marked query, puts in the condition of the checked mode, binds the company and
// reopens. The text has to be restored first, or the marker of the previous search would already
// be gone.
void TF_NotaEntrada::B_LocalizaClick(TObject* Sender) {
  TCF_NotaEntrada::B_LocalizaClick(Sender);
  MainTable->Close();
  MainTable->SQL.SetText(Q_BacMainTable->SQL.Text());
  // The last case is "Denegadas", reached when none of the other three is checked. A null SITUACAO
  // would satisfy none of the four conditions, in SQL not even NOT IN, which is why the write
  // statements replace null with 'F'.
  const char* condicao =
      RadioButton1->Checked()   ? "WHERE AUTOMATICA = 0 AND SITUACAO NOT IN ('C','R')"
      : RadioButton2->Checked() ? "WHERE AUTOMATICA = 1 AND SITUACAO NOT IN ('C','R')"
      : RadioButton3->Checked() ? " WHERE SITUACAO = 'C'"
                                : " WHERE SITUACAO = 'R'";
  // The marker stands outside the inner SELECT, so the condition can use the computed alias
  // AUTOMATICA.
  SubstituiNoSQL(MainTable, "/*FILTRO*/", condicao);
  MainTable->ParamByName("CODIGO_EMPRESA").SetValue(Variant(EmpresaEscolhida()));
  // Selected rows are kept as record numbers, which would point at other notes once the new result
  // is open.
  DBGrid1->ClearSelection();
  MainTable->Open();
  // Called directly as well as on scrolling, so the buttons also follow a change of mode that
  // leaves the list empty.
  HabilitaCancelamento();
}

void TF_NotaEntrada::MainTableAfterOpen(TDataSet& DataSet) {
  TCF_NotaEntrada::MainTableAfterOpen(DataSet);
  // FindField passes over a column the dataset lacks, where FieldByName is used for columns that
  // must exist.
  for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS",
                        "VALOR_TOTAL", "VALOR_IPI", "PESO_BRUTO", "PESO_LIQUIDO"})
    if (TField* f = DataSet.FindField(c)) f->DisplayFormat = "###,###,##0.00";
}

void TF_NotaEntrada::HabilitaCancelamento() {
  // The order matters: SITUACAO is read once the table is known to be open and to have a row.
  const bool valida = MainTable->Active() && !MainTable->IsEmpty() &&
                      !Cancelada(MainTable->FieldByName("SITUACAO")->AsString());
  SpeedButton2->SetEnabled(valida);
  B_Exclui->SetEnabled(valida && !NO_Delete);
  // Automatic notes come from the settlement only.
  B_Novo->SetEnabled(!ModoAutomatico() && !NO_Insert);
}

void TF_NotaEntrada::RadioButton3Click(TObject*) { ModoClick(); }

void TF_NotaEntrada::RbDenegadasClick(TObject*) { ModoClick(); }

// Green for service notes, blue for automatic ones, red when cancelled, the
// teal of "Denegadas" when denied; white on the selected row of the
// focused grid.
void TF_NotaEntrada::DBGrid1DrawColumnCell(TDBGrid* g, int rec, TGridDrawState st, TFont& f) {
  if (MainTable->IsEmpty()) return;
  if ((st & gdSelected) && g->Focused()) {
    f.Color = clWhite;
    return;
  }
  // Reads the row being painted by its number. FieldByName(...)->AsString() would give the current
  // record, and moving to the row would fire AfterScroll during painting.
  const std::string situacao =
      MainTable->RowValue(rec, MainTable->FieldByName("SITUACAO")->Index()).AsString();
  if (situacao == "C")
    f.Color = clRed;
  else if (situacao == "R")
    f.Color = kDenegada;
  else
    f.Color =
        ValorOuZero(MainTable->RowValue(rec, MainTable->FieldByName("AUTOMATICA")->Index())) == 1
            ? clBlue
            : clGreen;
}

// The detail form lives exactly as long as this call, so its three entry methods must have
// finished the edit when they return. While it exists, MainTableBeforePost and
// verifica_conta_contabil reach its controls through the global pointer.
void TF_NotaEntrada::AbreDetalhe(Acao acao) {
  F_NotaEntradaDetalhe = make<TF_NotaEntradaDetalhe>(this, "F_NotaEntradaDetalhe");
  // Runs on an exception too, for example when a check refuses the note. Resetting the pointer
  // matters because other methods test it to learn whether the detail form is open.
  ScopeExit libera([] {
    delete F_NotaEntradaDetalhe;
    F_NotaEntradaDetalhe = nullptr;
  });
  if (acao == Acao::Novo)
    F_NotaEntradaDetalhe->NovoRegistro(MainTable);
  else if (acao == Acao::Altera)
    F_NotaEntradaDetalhe->AlteraRegistro(MainTable);
  else
    F_NotaEntradaDetalhe->ExcluiRegistro(MainTable);
}

void TF_NotaEntrada::B_NovoClick(TObject*) {
  // Repeats the rule behind the disabled button, for a click that arrives by another route.
  if (ModoAutomatico()) return;
  AbreDetalhe(Acao::Novo);
}

void TF_NotaEntrada::B_AlteraClick(TObject* Sender) {
  TCF_NotaEntrada::B_AlteraClick(Sender);
  if (!MainTable->IsEmpty()) AbreDetalhe(Acao::Altera);
}

void TF_NotaEntrada::B_ExcluiClick(TObject* Sender) {
  TCF_NotaEntrada::B_ExcluiClick(Sender);
  // Cancelled and denied notes stay in the table; the detail form is not opened to delete them.
  if (!MainTable->IsEmpty() && !Cancelada(MainTable->FieldByName("SITUACAO")->AsString()))
    AbreDetalhe(Acao::Exclui);
}

// ---- a new note -----------------------------------------------------------------

void TF_NotaEntrada::MainTableAfterInsert(TDataSet& ds) {
  // Opened for the chosen company before ESPECIE and SERIE are copied from it.
  Q_ParametroVendas->Close();
  Q_ParametroVendas->ParamByName("CODIGO_EMPRESA").SetValue(Variant(EmpresaEscolhida()));
  Q_ParametroVendas->Open();
  ds.FieldByName("ESPECIE")->SetValue(
      Q_ParametroVendas->FieldByName("ESPECIE_MATERIA_PRIMA")->AsVariant());
  ds.FieldByName("SERIE")->SetValue(
      Q_ParametroVendas->FieldByName("SERIE_MATERIA_PRIMA")->AsVariant());
  num_nota = ProximoNumeroNF();
  double numero = num_nota;
  const std::string texto = FormatFloat("0", numero);
  // A number ending in six zeros is skipped: 1000000 becomes 1000001, while 100000 has just six
  // digits and stays. num_nota keeps the number as it was drawn.
  if (texto.size() > 6 && texto.substr(texto.size() - 6) == "000000") numero += 1;
  ds.FieldByName("NOTA_ENTRADA")->SetValue(Variant(numero));
  // The key is drawn at insert rather than at post, so the new record has it while it is still
  // being edited.
  ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA")));
  ds.FieldByName("SENHA")->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_SENHA_NOTA")));
  ds.FieldByName("CODIGO_EMPRESA")->SetValue(Variant(EmpresaEscolhida()));
  ds.FieldByName("CONFERIDA")->SetValue(Variant("N"));
  // Dropping the fraction removes the time of day, in line with the TRUNC of the insert statement.
  const TDateTime hoje(std::floor(Now().Value));
  ds.FieldByName("DATA_ENTRADA")->SetValue(Variant(hoje));
  ds.FieldByName("DATA_EMISSAO")->SetValue(Variant(hoje));
  ds.FieldByName("ORIGEM")->SetValue(Variant("F"));
  // VALOR_TOTAL and DESCONTOS reach the insert without an NVL, so the zero given here keeps them
  // from being null when nobody fills them in.
  for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI",
                        "VALOR_TOTAL", "COMPLEMENTO", "ACERTO_PESSOA_JURIDICA"})
    ds.FieldByName(c)->SetValue(Variant(0));
  ds.FieldByName("CODIGO_INDICE")->SetValue(Variant(1));
  ds.FieldByName("TIPO_FRETE")->SetValue(Variant("F"));
  // Category and both observation texts come from the company's row in Q_Parametros, which
  // AbreParametros must have opened.
  ds.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      ->SetValue(Q_Parametros->FieldByName("CATEGORIA_A_PRAZO")->AsVariant());
  ds.FieldByName("OBSERVACOES")
      ->SetValue(Q_Parametros->FieldByName("OBSERVACAO_CORPO_NOTA")->AsVariant());
  ds.FieldByName("OBSERVACOES_ADICIONAIS")
      ->SetValue(Q_Parametros->FieldByName("OBSERVACAO_ADICIONAL")->AsVariant());
  // Set for service mode; in the other modes the field is left as the insert made it.
  if (RadioButton1->Checked()) ds.FieldByName("IMPRESSAO_BASE_ICMS")->SetValue(Variant(0));
}

// Tries three sources in a fixed order: the NF-e function, the controlled raw-material series,
// then the classic series. The first whose settings apply gives the number. It reopens
// Q_ParametroVendas itself, so it does not depend on who called it.
double TF_NotaEntrada::ProximoNumeroNF() {
  Q_ParametroVendas->Close();
  Q_ParametroVendas->ParamByName("CODIGO_EMPRESA").SetValue(Variant(EmpresaEscolhida()));
  Q_ParametroVendas->Open();
  if (utiliza_nfe == 1 && tipo_ambiente == 1) {
    Q_NumeroNFe->Close();
    Q_NumeroNFe->ParamByName("CODIGO_EMPRESA").SetValue(Variant(EmpresaEscolhida()));
    Q_NumeroNFe->ParamByName("TIPO").SetValue(Variant(tipo_nota));
    Q_NumeroNFe->Open();
    return NumeroCampo(Q_NumeroNFe, "NUMERO_NOTA");
  }
  if (ValorConfiguracao("CALCULO_FATURAMENTO").AsString() != "METODO_C" &&
      NumeroCampo(Q_ParametroVendas, "CONTROLA_NUMERACAO_NOTA") != 0) {
    // Incoming and outgoing notes share this count: with 120 as the highest outgoing number and
    // 118 as the highest incoming one, the result is 121. An unused series starts at 1.
    auto q = AbreQuery(
        kSqlNumeroControlado,
        {{"CODIGO_EMPRESA", Variant(EmpresaEscolhida())},
         {"ESPECIE", Q_ParametroVendas->FieldByName("ESPECIE_MATERIA_PRIMA")->AsVariant()},
         {"SERIE", Q_ParametroVendas->FieldByName("SERIE_MATERIA_PRIMA")->AsVariant()}});
    return NumeroCampo(q.get(), "NUMERO_NOTA");
  }
  // Looks at the latest issue date of the series and not at its highest number: if that day has
  // notes 41 and 42, the result is 43 even when an earlier day holds 90. With no notes at all the
  // result is 0.
  Q_Sequencia->Close();
  Q_Sequencia->ParamByName("CODIGO_EMPRESA").SetValue(Variant(EmpresaEscolhida()));
  Q_Sequencia->ParamByName("SERIE").SetValue(Q_Parametros->FieldByName("SERIE")->AsVariant());
  Q_Sequencia->Open();
  return NumeroCampo(Q_Sequencia, "NUMERO_NOTA");
}

// ---- before a note is written -----------------------------------------------------

void TF_NotaEntrada::MainTableBeforePost(TDataSet& ds) {
  // Null when the post does not come from the detail form; the steps that read its controls are
  // then skipped.
  TF_NotaEntradaDetalhe* detalhe = F_NotaEntradaDetalhe;
  if (detalhe) {
    // DBCheckBox2 wins when both boxes are checked, and with neither the type is empty.
    ds.FieldByName("TIPO")->SetValue(Variant(detalhe->DBCheckBox2->Checked()   ? "D"
                                             : detalhe->DBCheckBox3->Checked() ? "C"
                                                                               : ""));
  }
  const std::string calculo = ValorConfiguracao("CALCULO_FATURAMENTO").AsString();
  const bool nova = ds.State() == dsInsert;
  // Limited to inserts, since an edited note would find itself under the same number.
  if (calculo == "METODO_C" && nova &&
      !AbreQuery(kSqlNotaCadastrada,
                 {{"NOTA_ENTRADA", ds.FieldByName("NOTA_ENTRADA")->AsVariant()},
                  {"CODIGO_EMPRESA", ds.FieldByName("CODIGO_EMPRESA")->AsVariant()},
                  {"ESPECIE", ds.FieldByName("ESPECIE")->AsVariant()},
                  {"SERIE", ds.FieldByName("SERIE")->AsVariant()}})
           ->IsEmpty())
    Recusa("Nota de Entrada já Cadastrada!!");
  // With these two methods the note's UF follows the rural property and replaces what the field
  // held. It becomes empty when the property's postal code leads to no city.
  if ((calculo == "METODO_C" || calculo == "METODO_F") && detalhe &&
      !Trim(detalhe->DBEdit28->Text()).empty()) {
    auto uf =
        AbreQuery(kSqlUFPropriedade,
                  {{"ID_PROPRIEDADE_RURAL", ds.FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()}});
    ds.FieldByName("UF")->SetValue(Variant(Trim(uf->FieldByName("UF")->AsString())));
  }
  if (plano_contas_unificado == 1) {
    // Runs before the checks because it opens the account they read and may itself change the cost
    // object on the record. An account with a cost centre and a single cost object has that object
    // filled in here and then confirmed by the next test.
    verifica_conta_contabil(ValorOuZero(ds.FieldByName("CODIGO_EMPENHO")->Value()));
    if (!Q_ContaContabil->IsEmpty() && NumeroCampo(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") >= 1 &&
        AbreQuery(kSqlObjetoCustoDaConta,
                  {{"CODIGO_CONTA_CONTABIL",
                    Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsVariant()},
                   {"CODIGO_OBJETO_CUSTO", ds.FieldByName("CODIGO_OBJETO_CUSTO")->AsVariant()}})
            ->IsEmpty())
      Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
             mtError);
    if (!Q_ContaContabil->IsEmpty() && NumeroCampo(Q_ContaContabil, "POSSUI_CENTRO_CUSTO") == 0)
      ds.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    // A note without a commitment passes; one that has it must satisfy kSqlEmpenhoValido.
    if (!ds.FieldByName("CODIGO_EMPENHO")->IsNull() &&
        AbreQuery(kSqlEmpenhoValido,
                  {{"CODIGO_EMPENHO", ds.FieldByName("CODIGO_EMPENHO")->AsVariant()},
                   {"CODIGO_EMPRESA", ds.FieldByName("CODIGO_EMPRESA")->AsVariant()}})
            ->IsEmpty())
      Recusa(
          "Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no cadastro de Plano de Contas! ",
          mtError);
  }
  {
    auto c =
        AbreQuery(kSqlCategoriaAtiva,
                  {{"CATEGORIA", ds.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsVariant()}});
    // A category that is missing or unknown finds no row and is refused like an inactive one.
    if (c->IsEmpty() || NumeroCampo(c.get(), "ATIVA") == 0)
      Recusa("Categoria de Entrada informada não está ativa! ", mtError);
  }
  if (ModoAutomatico()) {
    // An automatic note in either of the company's two settlement categories, on credit or in
    // cash, is put in situation 'F' whatever it held before.
    const double categoria = ValorOuZero(ds.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    if (categoria == NumeroCampo(Q_Parametros, "CATEGORIA_A_PRAZO") ||
        categoria == NumeroCampo(Q_Parametros, "CATEGORIA_A_VISTA"))
      ds.FieldByName("SITUACAO")->SetValue(Variant("F"));
  }
  // Two clerks numbering at once: the exclusive lock holds until the
  // saving transaction ends.
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && nova) ExecutaSQL(kSqlTravaNumeracao);
  // Comes from the supplier's join, so it can be null on the record, and the check is then
  // skipped.
  const Variant entidade = ds.FieldByName("ID_ENTIDADE")->AsVariant();
  if (!entidade.IsNull() && EntidadeAtiva(entidade) == 0)
    Recusa(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        mtError);
  const double transportadora = ValorOuZero(ds.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
  // Zero or null means that no carrier was given, so there is nothing to check.
  if (transportadora != 0) {
    auto t = AbreQuery(kSqlEntidadeTransportadora,
                       {{"SEQUENCIAL_TRANSPORTADORA", Variant(transportadora)}});
    if (EntidadeAtiva(t->FieldByName("ID_ENTIDADE")->AsVariant()) == 0)
      Recusa(
          "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
          mtError);
  }
}

// Opens the ledger account of a commitment for the note's company and makes the cost object agree
// with it. A single possible object is filled in and locked, an account with a cost centre and no
// single object leaves the choice to the user, and one without a cost centre has the object
// cleared. It writes to the current record of MainTable.
void TF_NotaEntrada::verifica_conta_contabil(double codigo_empenho) {
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("CODIGO_EMPENHO").SetValue(Variant(codigo_empenho));
  Q_ContaContabil->ParamByName("CODIGO_EMPRESA")
      .SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->AsVariant());
  Q_ContaContabil->Open();
  // The field writes below need the record in an editing state; one already being inserted or
  // edited is left as it is.
  if (!MainTable->Editing()) MainTable->Edit();
  TF_NotaEntradaDetalhe* detalhe = F_NotaEntradaDetalhe;
  // Enables or locks the button and the edit box together, and does nothing when no detail form is
  // open.
  auto controles = [detalhe](bool habilita) {
    if (!detalhe) return;
    detalhe->SpeedButton2->SetEnabled(habilita);
    detalhe->DBEdit12->ReadOnly = !habilita;
  };
  const double centro = NumeroCampo(Q_ContaContabil, "POSSUI_CENTRO_CUSTO");
  // The query returns the cost object's code and description when the count is exactly 1, so with
  // 0 or with 2 and more there is nothing to copy.
  if (centro == 1 && NumeroCampo(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") == 1) {
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO")
        ->SetValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO")->AsVariant());
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(Q_ContaContabil->FieldByName("DESCRICAO")->AsVariant());
    controles(false);
  } else if (centro != 0) {
    controles(true);
  } else {
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    controles(false);
  }
}

// ---- cancelling -------------------------------------------------------------------

bool TF_NotaEntrada::ListaSelecionadas() {
  // Emptied before anything else, so notes of an earlier selection cannot be cancelled with this
  // one. With no rows selected the list stays empty and the result is false.
  LimpaClausulaIn(0);
  if (DBGrid1->SelectedRows().empty()) return false;
  const int atual = MainTable->RecNo();
  // Collecting the keys moves the current record; the exit step puts it back, also when an insert
  // fails, because the caller goes on to read the current note.
  ScopeExit volta([&] { MainTable->SetRecNo(atual); });
  for (int rec : DBGrid1->SelectedRows()) {
    MainTable->SetRecNo(rec);
    InsereClausulaIn(0, MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
  }
  return true;
}

void TF_NotaEntrada::SpeedButton2Click(TObject*) {
  // Fills the list under key 0 before the next query, which reads the selection from there.
  const bool selecionadas = ListaSelecionadas();
  {
    auto q = AbreQuery(kSqlEmitenteNFe);
    // Under these settings a selection whose smallest EMITENTE is 0 is not cancelled here, and the
    // user is sent to the other program. An empty selection yields 1 and goes on to the tests
    // below.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 &&
        NumeroCampo(q.get(), "EMITENTE") == 0) {
      MessageDlg("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Vorta.",
                 mtInformation, {mbOK});
      return;
    }
  }
  // The current row, not the selection, decides between the service path and the automatic one.
  const Variant nota = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
  const bool automatica =
      !AbreQuery(kSqlNotaAutomatica, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->IsEmpty();
  if (!automatica) {
    if (MainTable->IsEmpty()) Recusa("Nenhuma nota selecionada para cancelar!");
    if (!selecionadas) {
      MessageDlg("É necessário selecionar a(s) nota(s) que deseja cancelar!", mtInformation,
                 {mbOK});
      return;
    }
    // Filling the list again adds no duplicates, since the method empties it first.
    ListaSelecionadas();
    if (MessageDlg(
            "Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos títulos relacionados à ela?",
            mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    // One transaction covers the change of situation and the deletion of the payables, so a
    // failure does not leave a cancelled note with its payables still open.
    NaTransacao(*MainTable->Database(), [] { ExecutaSQL(kSqlCancelaServico); });
    // Searching again takes the cancelled notes out of the service list and clears the selection.
    B_Localiza->Click();
    MessageDlg("Nota(s) cancelada(s) com sucesso!", mtInformation, {mbOK});
    return;
  }
  // The answer settles the replacement note alone: Yes passes 1, No passes 0, and the package is
  // called with either.
  const int resposta =
      MessageDlg("Gerar uma nova nota para reimpressão?", mtConfirmation, {mbYes, mbNo}) == mrYes
          ? 1
          : 0;
  // Works on the current note alone; further selected rows play no part on this path.
  ExecutaSQL(kSqlCancelaAutomatica,
             {{"p_sequencial_nota_entrada", nota}, {"p_resposta", Variant(resposta)}});
}

}  // namespace vorta
