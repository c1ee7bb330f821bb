// The payment modality rows of the title ("Modalidade Pagamento"): the rows
// with the payee account they propose, the totals, the title's portfolio
// value kept from them, the defaults of a new row, the rules before a row is
// stored, and the commands through the modality form.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasDigitos.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The title's rows; the payee account and key of a row that has none come
// from the title's supplier, else from the first active account of the
// supplier's entity, branch and account as text.
constexpr const char* kSqlModalidades = R"sql(
SELECT /*PRG #4044*/ M.ID_TITULO_PAGAR_MODALIDADE, M.SEQUENCIAL_TITULO_PAGAR, M.CODIGO_BANCO_MODALIDADE,
       M.MODALIDADE_PAGAMENTO, M.DESCRICAO_MODALIDADE, M.VALOR, M.CODIGO_INDICE, M.FINALIDADE_DOC,
       M.CODIGO_COMPENSACAO, M.FINALIDADE_TED, M.COMP_TIPO_SERVICO, M.INDICATIVO_FORMA_PAGAMENTO,
       M.HORA_CONSULTA_SALDO, M.INSTRUCAO, M.TIPO_DOCUMENTO, M.CODIGO_FILIAL, M.RAZAO_SOCIAL_FAVORECIDO,
       M.CNPJ_CPF_FAVORECIDO,
       NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,
       NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, C.CODIGO_BANCO)) CODIGO_BANCO_FORNECEDOR,
       TO_CHAR(NVL(M.CODIGO_AGENCIA_FORNECEDOR, NVL(F.CODIGO_AGENCIA, C.AGENCIA))) CODIGO_AGENCIA_FORNECEDOR,
       TO_CHAR(NVL(M.DIGITO_AGENCIA_FORNECEDOR, NVL(F.DIGITO_AGENCIA, C.DIGITO_AGENCIA))) DIGITO_AGENCIA_FORNECEDOR,
       TO_CHAR(NVL(M.CONTA_CORRENTE_FORNECEDOR, NVL(F.CONTA_CORRENTE_FORNECEDOR, C.CONTA))) CONTA_CORRENTE_FORNECEDOR,
       TO_CHAR(NVL(M.DIGITO_CONTA_FORNECEDOR, NVL(F.DIGITO_CONTA_CORRENTE, C.DIGITO_CONTA))) DIGITO_CONTA_FORNECEDOR,
       M.TIPO_CONTA, M.CAMPO_LIVRE,
       NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE, NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX, M.PIX_QRCODE,
       M.CODIGO_BARRA_BOLETO, M.LINHA_DIGITAVEL_BOLETO, M.ID_TIPO_CODBAR, M.CODIGO_BANCO, M.MOEDA,
       M.DIGITO_CODIGO_BARRA, M.FATOR_VENCIMENTO, M.VALOR_DOCUMENTO, M.CARTEIRA, M.NOSSO_NUMERO,
       M.CODIGO_EMPRESA_LOCAL, M.DATA_VENCIMENTO_BOLETO, M.DATA_PAGAMENTO_BOLETO, M.RAZAO_SOCIAL_PAGADOR,
       M.TIPO_PESSOA_PAGADOR, M.CNPJ_CPF_PAGADOR, M.RAZAO_SOCIAL_SACADOR, M.TIPO_PESSOA_SACADOR,
       M.CNPJ_CPF_SACADOR, M.CODIGO_RASTREAMENTO, M.RECONHECIMENTO_DIVIDA, M.CODIGO_MOTIVO_ALEGACAO,
       M.TIPO_CONTRIBUINTE, M.ID_CONTRIBUINTE, M.NOME_CONTRIBUINTE, M.CODIGO_RECEITA_TRIBUTO,
       M.NUMERO_REFERENCIA_TRIBUTO, M.CODIGO_DIVIDA_ATIVA, M.INSCRICAO_ESTADUAL,
       M.NUMERO_PARCELA_NOTIFICACAO, M.EXERCICIO, M.RENAVAM, M.NOVO_RENAVAM, M.UNIDADE_FEDERATIVA,
       M.CODIGO_MUNICIPIO, M.PLACA, M.VALOR_RECEITA_BRUTA_ACUMULADA, M.VALOR_HONORARIO,
       M.VALOR_OUTRAS_ENTIDADES, M.ID_PARAMETRO_PAGAMENTO_INSS, M.PAGAMENTO_FGTS, M.ID_FGTS,
       M.NUMERO_LACRE_CONECT_SOCIAL, M.DIGITO_LACRE_CONECT_SOCIAL,
       BF.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,
       P.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,
       NVL((SELECT SUM(M2.VALOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M2
             WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR), 0) VALOR_TOTAL_LANCADO,
       NVL((SELECT SUM(M2.VALOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M2
             WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR
               AND EXISTS (SELECT 1 FROM VORTA_FIN.ITEM_PAGAMENTO_ELETRONICO I
                            WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE
                              AND I.RETORNO = 'O')), 0) VALOR_TOTAL_LIQUIDADO,
       NVL((SELECT SUM(M2.VALOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M2
             WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR
               AND EXISTS (SELECT 1 FROM VORTA_FIN.ITEM_PAGAMENTO_ELETRONICO I
                            WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE
                              AND I.RETORNO = 'R')), 0) VALOR_TOTAL_REJEITADO,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4
  FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M, VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.FORNECEDOR F,
       (SELECT CE.ID_ENTIDADE, MIN(CE.CODIGO_BANCO) CODIGO_BANCO, MIN(CE.AGENCIA) AGENCIA,
               MIN(CE.DIGITO_AGENCIA) DIGITO_AGENCIA, MIN(CE.CONTA) CONTA, MIN(CE.DIGITO_CONTA) DIGITO_CONTA
          FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE CE
         WHERE CE.ATIVA = 1
           AND CE.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)
                                                  FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE C2
                                                 WHERE C2.ID_ENTIDADE = CE.ID_ENTIDADE AND C2.ATIVA = 1)
         GROUP BY CE.ID_ENTIDADE) C,
       VORTA_FIN.BANCO BF, VORTA_FIN.BANCO BM, VORTA_RH.PARAMETRO_PAGAMENTO_INSS P
 WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR
   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR
   AND C.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND BF.CODIGO_BANCO (+) = NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, C.CODIGO_BANCO))
   AND BM.CODIGO_BANCO (+) = M.CODIGO_BANCO_MODALIDADE
   AND P.ID_PARAMETRO_PAGAMENTO_INSS (+) = M.ID_PARAMETRO_PAGAMENTO_INSS
 ORDER BY M.ID_TITULO_PAGAR_MODALIDADE
)sql";

// The list holds the columns of the modality table alone. What the select adds by join or
// subquery, such as bank names, the INSS parameter's code and the totals, is not stored. A new
// table column has to be added to the select, to this insert and to the update below, or its value
// is lost on one of those paths.
constexpr const char* kSqlInsereModalidade = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR_MODALIDADE /*PRG #4044*/
  (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE,
   MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE, FINALIDADE_DOC,
   CODIGO_COMPENSACAO, FINALIDADE_TED, COMP_TIPO_SERVICO, INDICATIVO_FORMA_PAGAMENTO,
   HORA_CONSULTA_SALDO, INSTRUCAO, TIPO_DOCUMENTO, CODIGO_FILIAL, RAZAO_SOCIAL_FAVORECIDO,
   CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CODIGO_BANCO_FORNECEDOR,
   CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,
   DIGITO_CONTA_FORNECEDOR, TIPO_CONTA, CAMPO_LIVRE, TIPO_CHAVE, CHAVE_PIX, PIX_QRCODE,
   CODIGO_BARRA_BOLETO, LINHA_DIGITAVEL_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, MOEDA,
   DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO, VALOR_DOCUMENTO, CARTEIRA, NOSSO_NUMERO,
   CODIGO_EMPRESA_LOCAL, DATA_VENCIMENTO_BOLETO, DATA_PAGAMENTO_BOLETO, RAZAO_SOCIAL_PAGADOR,
   TIPO_PESSOA_PAGADOR, CNPJ_CPF_PAGADOR, RAZAO_SOCIAL_SACADOR, TIPO_PESSOA_SACADOR,
   CNPJ_CPF_SACADOR, CODIGO_RASTREAMENTO, RECONHECIMENTO_DIVIDA, CODIGO_MOTIVO_ALEGACAO,
   TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, NOME_CONTRIBUINTE, CODIGO_RECEITA_TRIBUTO,
   NUMERO_REFERENCIA_TRIBUTO, CODIGO_DIVIDA_ATIVA, INSCRICAO_ESTADUAL,
   NUMERO_PARCELA_NOTIFICACAO, EXERCICIO, RENAVAM, NOVO_RENAVAM, UNIDADE_FEDERATIVA,
   CODIGO_MUNICIPIO, PLACA, VALOR_RECEITA_BRUTA_ACUMULADA, VALOR_HONORARIO,
   VALOR_OUTRAS_ENTIDADES, ID_PARAMETRO_PAGAMENTO_INSS, PAGAMENTO_FGTS, ID_FGTS,
   NUMERO_LACRE_CONECT_SOCIAL, DIGITO_LACRE_CONECT_SOCIAL)
VALUES
  (:ID_TITULO_PAGAR_MODALIDADE, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_BANCO_MODALIDADE,
   :MODALIDADE_PAGAMENTO, :DESCRICAO_MODALIDADE, :VALOR, :CODIGO_INDICE, :FINALIDADE_DOC,
   :CODIGO_COMPENSACAO, :FINALIDADE_TED, :COMP_TIPO_SERVICO, :INDICATIVO_FORMA_PAGAMENTO,
   :HORA_CONSULTA_SALDO, :INSTRUCAO, :TIPO_DOCUMENTO, :CODIGO_FILIAL, :RAZAO_SOCIAL_FAVORECIDO,
   :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :CODIGO_BANCO_FORNECEDOR,
   :CODIGO_AGENCIA_FORNECEDOR, :DIGITO_AGENCIA_FORNECEDOR, :CONTA_CORRENTE_FORNECEDOR,
   :DIGITO_CONTA_FORNECEDOR, :TIPO_CONTA, :CAMPO_LIVRE, :TIPO_CHAVE, :CHAVE_PIX, :PIX_QRCODE,
   :CODIGO_BARRA_BOLETO, :LINHA_DIGITAVEL_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :MOEDA,
   :DIGITO_CODIGO_BARRA, :FATOR_VENCIMENTO, :VALOR_DOCUMENTO, :CARTEIRA, :NOSSO_NUMERO,
   :CODIGO_EMPRESA_LOCAL, :DATA_VENCIMENTO_BOLETO, :DATA_PAGAMENTO_BOLETO,
   :RAZAO_SOCIAL_PAGADOR, :TIPO_PESSOA_PAGADOR, :CNPJ_CPF_PAGADOR, :RAZAO_SOCIAL_SACADOR,
   :TIPO_PESSOA_SACADOR, :CNPJ_CPF_SACADOR, :CODIGO_RASTREAMENTO, :RECONHECIMENTO_DIVIDA,
   :CODIGO_MOTIVO_ALEGACAO, :TIPO_CONTRIBUINTE, :ID_CONTRIBUINTE, :NOME_CONTRIBUINTE,
   :CODIGO_RECEITA_TRIBUTO, :NUMERO_REFERENCIA_TRIBUTO, :CODIGO_DIVIDA_ATIVA,
   :INSCRICAO_ESTADUAL, :NUMERO_PARCELA_NOTIFICACAO, :EXERCICIO, :RENAVAM, :NOVO_RENAVAM,
   :UNIDADE_FEDERATIVA, :CODIGO_MUNICIPIO, :PLACA, :VALOR_RECEITA_BRUTA_ACUMULADA,
   :VALOR_HONORARIO, :VALOR_OUTRAS_ENTIDADES, :ID_PARAMETRO_PAGAMENTO_INSS, :PAGAMENTO_FGTS,
   :ID_FGTS, :NUMERO_LACRE_CONECT_SOCIAL, :DIGITO_LACRE_CONECT_SOCIAL)
)sql";

// The payee account and key are bound under the names the select gives its proposals. Storing a
// changed row therefore writes a proposed bank, branch, account or Pix key into the row as its
// own, and a later change of the supplier's data no longer shows through. The row's key is not in
// the SET list; the row is found by the key it had when it was read.
constexpr const char* kSqlAlteraModalidade = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR_MODALIDADE /*PRG #4044*/
   SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,
       CODIGO_BANCO_MODALIDADE = :CODIGO_BANCO_MODALIDADE,
       MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO,
       DESCRICAO_MODALIDADE = :DESCRICAO_MODALIDADE, VALOR = :VALOR,
       CODIGO_INDICE = :CODIGO_INDICE, FINALIDADE_DOC = :FINALIDADE_DOC,
       CODIGO_COMPENSACAO = :CODIGO_COMPENSACAO, FINALIDADE_TED = :FINALIDADE_TED,
       COMP_TIPO_SERVICO = :COMP_TIPO_SERVICO,
       INDICATIVO_FORMA_PAGAMENTO = :INDICATIVO_FORMA_PAGAMENTO,
       HORA_CONSULTA_SALDO = :HORA_CONSULTA_SALDO, INSTRUCAO = :INSTRUCAO,
       TIPO_DOCUMENTO = :TIPO_DOCUMENTO, CODIGO_FILIAL = :CODIGO_FILIAL,
       RAZAO_SOCIAL_FAVORECIDO = :RAZAO_SOCIAL_FAVORECIDO,
       CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO,
       TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO,
       CODIGO_BANCO_FORNECEDOR = :CODIGO_BANCO_FORNECEDOR,
       CODIGO_AGENCIA_FORNECEDOR = :CODIGO_AGENCIA_FORNECEDOR,
       DIGITO_AGENCIA_FORNECEDOR = :DIGITO_AGENCIA_FORNECEDOR,
       CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR,
       DIGITO_CONTA_FORNECEDOR = :DIGITO_CONTA_FORNECEDOR, TIPO_CONTA = :TIPO_CONTA,
       CAMPO_LIVRE = :CAMPO_LIVRE, TIPO_CHAVE = :TIPO_CHAVE, CHAVE_PIX = :CHAVE_PIX,
       PIX_QRCODE = :PIX_QRCODE, CODIGO_BARRA_BOLETO = :CODIGO_BARRA_BOLETO,
       LINHA_DIGITAVEL_BOLETO = :LINHA_DIGITAVEL_BOLETO, ID_TIPO_CODBAR = :ID_TIPO_CODBAR,
       CODIGO_BANCO = :CODIGO_BANCO, MOEDA = :MOEDA,
       DIGITO_CODIGO_BARRA = :DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO = :FATOR_VENCIMENTO,
       VALOR_DOCUMENTO = :VALOR_DOCUMENTO, CARTEIRA = :CARTEIRA, NOSSO_NUMERO = :NOSSO_NUMERO,
       CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,
       DATA_VENCIMENTO_BOLETO = :DATA_VENCIMENTO_BOLETO,
       DATA_PAGAMENTO_BOLETO = :DATA_PAGAMENTO_BOLETO,
       RAZAO_SOCIAL_PAGADOR = :RAZAO_SOCIAL_PAGADOR,
       TIPO_PESSOA_PAGADOR = :TIPO_PESSOA_PAGADOR, CNPJ_CPF_PAGADOR = :CNPJ_CPF_PAGADOR,
       RAZAO_SOCIAL_SACADOR = :RAZAO_SOCIAL_SACADOR,
       TIPO_PESSOA_SACADOR = :TIPO_PESSOA_SACADOR, CNPJ_CPF_SACADOR = :CNPJ_CPF_SACADOR,
       CODIGO_RASTREAMENTO = :CODIGO_RASTREAMENTO,
       RECONHECIMENTO_DIVIDA = :RECONHECIMENTO_DIVIDA,
       CODIGO_MOTIVO_ALEGACAO = :CODIGO_MOTIVO_ALEGACAO,
       TIPO_CONTRIBUINTE = :TIPO_CONTRIBUINTE, ID_CONTRIBUINTE = :ID_CONTRIBUINTE,
       NOME_CONTRIBUINTE = :NOME_CONTRIBUINTE,
       CODIGO_RECEITA_TRIBUTO = :CODIGO_RECEITA_TRIBUTO,
       NUMERO_REFERENCIA_TRIBUTO = :NUMERO_REFERENCIA_TRIBUTO,
       CODIGO_DIVIDA_ATIVA = :CODIGO_DIVIDA_ATIVA, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL,
       NUMERO_PARCELA_NOTIFICACAO = :NUMERO_PARCELA_NOTIFICACAO, EXERCICIO = :EXERCICIO,
       RENAVAM = :RENAVAM, NOVO_RENAVAM = :NOVO_RENAVAM,
       UNIDADE_FEDERATIVA = :UNIDADE_FEDERATIVA, CODIGO_MUNICIPIO = :CODIGO_MUNICIPIO,
       PLACA = :PLACA, VALOR_RECEITA_BRUTA_ACUMULADA = :VALOR_RECEITA_BRUTA_ACUMULADA,
       VALOR_HONORARIO = :VALOR_HONORARIO, VALOR_OUTRAS_ENTIDADES = :VALOR_OUTRAS_ENTIDADES,
       ID_PARAMETRO_PAGAMENTO_INSS = :ID_PARAMETRO_PAGAMENTO_INSS,
       PAGAMENTO_FGTS = :PAGAMENTO_FGTS, ID_FGTS = :ID_FGTS,
       NUMERO_LACRE_CONECT_SOCIAL = :NUMERO_LACRE_CONECT_SOCIAL,
       DIGITO_LACRE_CONECT_SOCIAL = :DIGITO_LACRE_CONECT_SOCIAL
 WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE
)sql";

// Deletes by the key as it was read, the same OLD_ parameter the update uses.
constexpr const char* kSqlExcluiModalidade = R"sql(
DELETE FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE /*PRG #4044*/ WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE
)sql";

// VALOR_TOTAL leaves out the rows with a rejected ('R') electronic payment item, and
// VALOR_MODALIDADE_BAIXADA sums the rows that have a payment. EXISTS counts a row's value once
// however many items or payments it has. Without the HAVING, a title with no rows would still give
// one record holding nulls; with it the result is empty, which is why the callers test IsEmpty
// before reading. Rows of 500, 300 and a rejected 200 give a VALOR_TOTAL of 800.
constexpr const char* kSqlTotalModalidade = R"sql(
SELECT /*PRG #4044*/ SUM(M.VALOR) - NVL((SELECT SUM(M2.VALOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M2
                                         WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
                                           AND EXISTS (SELECT 1 FROM VORTA_FIN.ITEM_PAGAMENTO_ELETRONICO I
                                                        WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE
                                                          AND I.RETORNO = 'R')), 0) VALOR_TOTAL,
       NVL((SELECT SUM(M3.VALOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M3
             WHERE M3.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
               AND EXISTS (SELECT 1 FROM VORTA_FIN.PAGAMENTO_TITULO P
                            WHERE P.ID_TITULO_PAGAR_MODALIDADE = M3.ID_TITULO_PAGAR_MODALIDADE)), 0) VALOR_MODALIDADE_BAIXADA
  FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M
 WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
HAVING COUNT(*) > 0
)sql";

// Read for a new row only, to choose its TIPO_CONTA from the supplier's.
constexpr const char* kSqlTipoContaFornecedor = R"sql(
SELECT /*PRG #4044*/ TIPO_CONTA FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// An empty column reads as 0, so a missing bank compares as bank 0 and matches none of the bank
// codes tested below.
double Numero(TDataSet& d, const char* c) { return ValorOuZero(d.FieldByName(c)->Value()); }
// Trimmed, so that a column holding only blanks counts as empty in the mandatory field checks.
std::string Texto(TDataSet& d, const char* c) { return Trim(d.FieldByName(c)->AsString()); }
// A date column as its day number, 0 when empty: a date is no number to
// ValorOuZero.
double Dia(TDataSet& d, const char* c) {
  // The floor drops the time of day: 45000.75 gives 45000.
  TField* f = d.FieldByName(c);
  return f->IsNull() ? 0 : std::floor(f->AsFloat());
}

double ArredondaValor(double x, int casas) {
  const double escala = std::pow(10.0, casas);
  return RoundHalfEven(x * escala, 0) / escala;
}

// Whether a branch or account number holds anything but digits.
bool ComCaracteres(const std::string& numero) {
  // The number is compared with its own digits: "1234-5" reduces to "12345" and differs, so it is
  // reported. An empty number is not reported, since a row may have no account at all.
  return !numero.empty() && SomenteNumeros(numero) != numero;
}

}  // namespace

// Builds the queries, their events and the tab, but opens nothing: the rows are read by
// AbreModalidades once the title's key is known. The events have to be in place before that first
// opening, because the AfterOpen handler is what sets the add button, the payee fields and the
// portfolio value.
void TF_Titulo_Pagar_Detalhe::CriaAbaModalidade() {
  Q_Titulo_Modalidade = QueryDaTela(this, "Q_Titulo_Modalidade", kSqlModalidades);
  // Inserts, changes and deletions of the rows go through these three statements, since the select
  // joins several tables and computes columns.
  Upd_Titulo_Modalidade = AtualizacaoDaQuery(this, "Upd_Titulo_Modalidade", Q_Titulo_Modalidade,
                                             {.InsertSQL = kSqlInsereModalidade,
                                              .ModifySQL = kSqlAlteraModalidade,
                                              .DeleteSQL = kSqlExcluiModalidade});
  DS_Titulo_Modalidade = FonteDe(this, "DS_Titulo_Modalidade", Q_Titulo_Modalidade);
  Q_Titulo_Modalidade->AfterOpen = [this](TDataSet& d) { Q_Titulo_ModalidadeAfterOpen(d); };
  Q_Titulo_Modalidade->AfterInsert = [this](TDataSet& d) { Q_Titulo_ModalidadeAfterInsert(d); };
  Q_Titulo_Modalidade->BeforePost = [this](TDataSet& d) { Q_Titulo_ModalidadeBeforePost(d); };
  // The totals have a query of their own besides the total columns of the row query. It can be
  // reopened in the middle of an insert or a post, when reopening the rows would lose the record
  // being entered.
  Q_Total_Modalidade = QueryDaTela(this, "Q_Total_Modalidade", kSqlTotalModalidade);

  TabSheet4 = Pagina(this, "TabSheet4", PageControl1, "Modalidade Pagamento");
  TcxGridDBTableView* v =
      Grade(this, "cxGridModalidade", TabSheet4, DS_Titulo_Modalidade, &cxGridModalidade);
  cxGridModalidadeDBTableView1 = v;
  Coluna(v, "CODIGO_BANCO_MODALIDADE", "Banco");
  Coluna(v, "MODALIDADE_PAGAMENTO", "Modalidade");
  Coluna(v, "DESCRICAO_MODALIDADE", "Descrição");
  Coluna(v, "VALOR", "Valor");
  // The payee columns come from the select with its fallbacks, so a row with no account of its own
  // shows the one proposed from the supplier or the entity.
  Coluna(v, "CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor");
  Coluna(v, "CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor");
  Coluna(v, "DIGITO_AGENCIA_FORNECEDOR", "Dígito");
  Coluna(v, "CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor");
  Coluna(v, "DIGITO_CONTA_FORNECEDOR", "Dígito");
  // The grid is for viewing only; rows are changed through the modality form.
  v->OptionsData.Editing = false;
  // B_ModificaModalidadeClick does not look at the button's state itself, so the double click
  // does. The button is created further down, which is fine because this runs only on a click.
  v->OnDblClick = [this](TObject* s) {
    if (B_ModificaModalidade->Enabled()) B_ModificaModalidadeClick(s);
  };
  B_AdicionaModalidade = Botao(this, "B_AdicionaModalidade", TabSheet4, "Ad&iciona");
  B_ModificaModalidade = Botao(this, "B_ModificaModalidade", TabSheet4, "&Modifica");
  B_ExcluiModalidade = Botao(this, "B_ExcluiModalidade", TabSheet4, "Excl&ui");
  // The buttons and the popup menu below share the same handlers, so a rule put into a handler
  // holds for both.
  B_AdicionaModalidade->OnClick = [this](TObject* s) { B_AdicionaModalidadeClick(s); };
  B_ModificaModalidade->OnClick = [this](TObject* s) { B_ModificaModalidadeClick(s); };
  B_ExcluiModalidade->OnClick = [this](TObject* s) { B_ExcluiModalidadeClick(s); };
  PopupModalidade = make<TPopupMenu>(this, "PopupModalidade");
  ItemMenu(this, PopupModalidade, "AdicionaModalidade1", "Ad&iciona", "Ins",
           [this](TObject* s) { B_AdicionaModalidadeClick(s); });
  ItemMenu(this, PopupModalidade, "ModificaModalidade1", "&Modifica", "Enter",
           [this](TObject* s) { B_ModificaModalidadeClick(s); });
  ItemMenu(this, PopupModalidade, "ExcluiModalidade1", "Excl&ui", "Ctrl+Del",
           [this](TObject* s) { B_ExcluiModalidadeClick(s); });
  cxGridModalidade->PopupMenu = PopupModalidade;
}

// Reads the totals and the rows again for the current title. Besides loading data, this sets the
// parameter that the later reopenings of Q_Total_Modalidade in AfterInsert and BeforePost rely on,
// so it has to run for a title before a row is added or stored.
void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
  const Variant chave = Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  // Each query is closed before its key is set, so that Open runs it with the new key instead of
  // keeping the old result.
  Q_Total_Modalidade->Close();
  Q_Total_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  Q_Total_Modalidade->Open();
  Q_Titulo_Modalidade->Close();
  Q_Titulo_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  // Opening the rows fires Q_Titulo_ModalidadeAfterOpen, which can also change and store the
  // title. Calling this method is thus more than a refresh.
  Q_Titulo_Modalidade->Open();
}

void TF_Titulo_Pagar_Detalhe::ReabreModalidades() { AbreModalidades(); }

// Works out how much of the title is not yet covered by rows, and from that sets the add button
// and, for an unsettled title, the portfolio value. It runs on every opening of the rows,
// including the one made inside a deletion.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(TDataSet& d) {
  // 1.
  for (const char* campo : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA",
                            "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
    d.FieldByName(campo)->DisplayFormat = "##,###,##0.00";
  TQuery* t = Titulo();
  // A title being inserted passes even when its dataset counts as empty, because its record exists
  // in the edit buffer. Without a title record the amounts below would have nothing to be worked
  // out from.
  if (!t->Active() || (t->IsEmpty() && t->State() != dsInsert)) return;
  // 2.
  const double a = CalculaValorDevido();
  const double p = TotalBaixasSemModalidade();
  // The select repeats the title's totals on each row, so the current row is enough to read them.
  // With no rows there is no record to read, hence the 0.
  const double lancado = d.IsEmpty() ? 0 : Numero(d, "VALOR_TOTAL_LANCADO");
  const double rejeitado = d.IsEmpty() ? 0 : Numero(d, "VALOR_TOTAL_REJEITADO");
  // What is still open: the amount due less the settlements outside the modalities, less the rows
  // that were not rejected. With 1000 due, 200 settled, 500 in rows and 100 of those rejected, 800
  // - 400 leaves 400 and a row may be added. A rejected row frees its value to be entered again.
  const double r = (a - p) - (lancado - rejeitado);
  // 3.
  B_AdicionaModalidade->SetEnabled(Centavos(r) > 0 && !v_nota_entrada_fechado);
  // 4. While the screen shows a title or its tab it derives the portfolio
  // value only into a record being entered or changed, and writes nothing:
  // looking at a title does not store it. After a change of the rows the
  // value is the title's and it is stored with them.
  if (t->FieldByName("DATA_BAIXA")->IsNull() && (d.IsEmpty() || Centavos(a - p) > 0)) {
    // While only looking, this goes on just for a title already being edited; otherwise the title
    // is put into edit here.
    if (!olhando_ || t->Editing()) {
      // Has to come before DerivaCarteira, which returns without doing anything when the title is
      // not in edit.
      EditaTitulo();
      DerivaCarteira();
      Calcula_Valor_Liquido();
      // Only a title in dsEdit is stored. One still being inserted keeps the derived value in its
      // buffer until it is stored by its own path.
      if (!olhando_ && t->State() == dsEdit) GravaTitulo();
    }
  }
  // 5.
  const bool semLinhas = d.IsEmpty();
  // The payee can be changed only while the title has no rows; the first row locks both the field
  // and its button.
  edtFavorecido->SetEnabled(semLinhas);
  b_Favorecido->SetEnabled(semLinhas);
}

// Sets the title's VALOR_CARTEIRA to the part its rows leave uncovered, in the title's edit buffer
// only; storing is left to the caller.
void TF_Titulo_Pagar_Detalhe::DerivaCarteira() {
  TQuery* t = Titulo();
  TQuery* d = Q_Titulo_Modalidade;
  // The rows must be open and the title in edit and not settled. In any other state the value
  // stays as it is, so a settled title keeps what it had.
  if (!d->Active() || !t->Editing() || !t->FieldByName("DATA_BAIXA")->IsNull()) return;
  const double a = CalculaValorDevido();
  const double p = TotalBaixasSemModalidade();
  // When rows exist and the settlements outside them already cover the amount due, the stored
  // value is left alone instead of being set to 0. The caller in AfterOpen makes the same
  // distinction.
  if (!d->IsEmpty() && Centavos(a - p) <= 0) return;
  const double lancado = d->IsEmpty() ? 0 : Numero(*d, "VALOR_TOTAL_LANCADO");
  const double rejeitado = d->IsEmpty() ? 0 : Numero(*d, "VALOR_TOTAL_REJEITADO");
  const double r = (a - p) - (lancado - rejeitado);
  // Money, kept to the cent: a title its rows cover holds 0, not what the
  // floats of its sums left over.
  const int64_t carteira = std::max<int64_t>(Centavos(d->IsEmpty() ? a - p : r), 0);
  // Back from cents to money: 12345 becomes 123.45. A negative remainder, such as 800.00 due
  // against 800.10 in rows, is -10 cents and was raised to 0 above.
  const Variant valor(static_cast<double>(carteira) / 100);
  // Assigned only when it differs, so a title whose value already stands is not touched.
  if (t->FieldByName("VALOR_CARTEIRA")->Value() != valor)
    t->FieldByName("VALOR_CARTEIRA")->SetValue(valor);
}

// Fills a new row with its key, its title and its defaults, the proposed value among them. It runs
// on the dataset's insert, before the form shows the row, so whatever is set here can still be
// changed by the user. It reads the title's values, which is why the title is stored before the
// insert.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(TDataSet& d) {
  TQuery* t = Titulo();
  // 1.
  d.FieldByName("ID_TITULO_PAGAR_MODALIDADE")
      ->SetValue(Variant(ProximoSequencial("VORTA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
  d.FieldByName("SEQUENCIAL_TITULO_PAGAR")
      ->SetValue(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  // 2.
  d.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("01");
  // The description is stored as text beside the code, so the two defaults have to be changed
  // together. The code keeps its leading zero, as the rules in BeforePost compare "01" and the
  // like as text.
  d.FieldByName("DESCRICAO_MODALIDADE")->SetAsString("Crédito Conta Corrente");
  // 3.
  d.FieldByName("VALOR_RECEITA_BRUTA_ACUMULADA")->SetValue(Variant(0));
  d.FieldByName("PAGAMENTO_FGTS")->SetValue(Variant(0));
  d.FieldByName("VALOR_OUTRAS_ENTIDADES")->SetValue(Variant(0));
  d.FieldByName("CODIGO_INDICE")->SetValue(Variant(1));
  // 4.
  ReabreDataSet(Q_Total_Modalidade);
  // The totals have just been read again, so they include rows stored since the tab was opened. An
  // empty result means this is the title's first row.
  const double total = Q_Total_Modalidade->IsEmpty()
                           ? 0
                           : ValorOuZero(Q_Total_Modalidade->FieldByName("VALOR_TOTAL")->Value());
  const double baixada =
      Q_Total_Modalidade->IsEmpty()
          ? 0
          : ValorOuZero(Q_Total_Modalidade->FieldByName("VALOR_MODALIDADE_BAIXADA")->Value());
  // A title that came with its value (a note's instalment) has not had its
  // updated value derived yet: it is what the value's exit derives.
  const Variant atualizado = t->FieldByName("VALOR_ATUALIZADO")->Value();
  // Only a null counts as not derived; a stored 0 is used as it is. A value of 100 in an index
  // quoted at 5.20 gives a base of 520.
  const double base = atualizado.IsNull()
                          ? ValorOuZero(t->FieldByName("VALOR")->Value()) *
                                CotacaoDoDia(t->FieldByName("CODIGO_INDICE")->Value())
                          : atualizado.AsFloat();
  // Rows that already have a payment are taken out of what is subtracted. With a base of 1000,
  // rows of 600 and 200 of those paid, the proposal is 1000 - (600 - 200) = 600.
  d.FieldByName("VALOR")->SetValue(Variant(base - (total - baixada)));
  // 5.
  auto tipo = AbreQuery(kSqlTipoContaFornecedor,
                        {{"CODIGO_FORNECEDOR", t->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  // Only a supplier type of "2" is taken over; any other type, or no supplier found, gives "1".
  // For Pix rows BeforePost later pads this to "01" or "02".
  d.FieldByName("TIPO_CONTA")
      ->SetAsString(!tipo->IsEmpty() && Trim(tipo->Fields(0)->AsString()) == "2" ? "2" : "1");
}

// Checks the check digits of the payee's document. A bad document is refused through Recusa and
// not through the result, which is true on every path that returns; the callers here do not look
// at it.
bool TF_Titulo_Pagar_Detalhe::ValidaDocumentoFavorecido(TDataSet& d) {
  // The check runs only when the setting holds 1; with the setting empty or at any other value
  // every document passes.
  if (ValorOuZero(configuracao_.Valor("validar_cnpj_cpf")) != 1) return true;
  const std::string razao = Texto(d, "RAZAO_SOCIAL_FAVORECIDO");
  const std::string documento = Texto(d, "CNPJ_CPF_FAVORECIDO");
  // The payee is optional, but a name without a document, or a document without a name, goes on to
  // the check.
  if (razao.empty() && documento.empty()) return true;
  // "J" selects the company number (CNPJ); every other person type, an empty one included, is
  // checked as an individual's CPF.
  if (Texto(d, "TIPO_PESSOA_FAVORECIDO") == "J") {
    if (!ValidaDigitosCNPJ(documento)) Recusa("CNPJ do Favorecido inválido !", mtError);
  } else if (!ValidaDigitosCPF(documento)) {
    Recusa("CPF do Favorecido inválido !", mtError);
  }
  return true;
}

// Applies the rules of the paying bank and the limits of the title before a row is stored, and
// fills or clears some columns on the way. The steps run in order and a refusal ends the post, so
// columns adjusted by earlier steps stay adjusted in the row being edited. The form may be absent,
// so each use of it is guarded.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(TDataSet& d) {
  TQuery* t = Titulo();
  TF_Titulo_Pagar_Detalhe_Modalidade* form = F_Titulo_Pagar_Detalhe_Modalidade;
  // An empty bank is 0 here and simply skips the rules by bank; it is refused only in step 8.
  const double banco = Numero(d, "CODIGO_BANCO_MODALIDADE");
  const std::string forma = Texto(d, "MODALIDADE_PAGAMENTO");
  // The number serves the lists below, where "05" must match 5; the text serves the direct
  // comparisons. A modality that is not a number becomes -1, which is in none of the lists, so its
  // payee document is checked.
  const int codigo = static_cast<int>(TextoParaValor(forma, -1));
  const auto em = [codigo](std::initializer_list<int> l) {
    for (int x : l)
      if (x == codigo) return true;
    return false;
  };
  // The Pix rules shared by two banks, for modality 45 (by key) and 47 (by QR code). Bank 237
  // passes true and must also have an account type; bank 341 passes false and may leave it empty.
  const auto pix = [&](bool exigeTipoConta) {
    // Pads the account type that AfterInsert sets: "1" becomes "01" and "2" becomes "02". Anything
    // else, including a value already padded by an earlier post, is left as it is, so posting
    // twice does no harm.
    const auto completa = [&d] {
      const std::string c = Texto(d, "TIPO_CONTA");
      if (c == "1" || c == "2") d.FieldByName("TIPO_CONTA")->SetAsString("0" + c);
    };
    if (forma == "45") {
      if (exigeTipoConta) {
        // A key type without its key is refused first, so the format checks below never see a type
        // with an empty key. The opposite case, a key without a type, is caught by the mandatory
        // fields at the end.
        if (!Texto(d, "TIPO_CHAVE").empty() && Texto(d, "CHAVE_PIX").empty())
          Recusa("O tipo de chave está marcado, necessário informar a chave pix.");
      } else {
        if (!Texto(d, "TIPO_CHAVE").empty() && Texto(d, "CHAVE_PIX").empty())
          Recusa("O tipo de chave está marcado, necessário informar a chave pix.");
        completa();
      }
      const std::string tipo = Texto(d, "TIPO_CHAVE");
      const std::string chave = Texto(d, "CHAVE_PIX");
      // Type "02" is an e-mail and only the presence of '@' is asked for.
      if (tipo == "02" && chave.find('@') == std::string::npos)
        Recusa("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", mtError);
      // Type "03" takes a CPF of 11 characters or a CNPJ of 14, counted on the trimmed key.
      if (tipo == "03" && chave.size() != 11 && chave.size() != 14)
        Recusa("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.",
               mtError);
      if (exigeTipoConta) {
        completa();
        // FINALIDADE_DOC is what the message calls "Tipo de serviço".
        if (tipo.empty() || chave.empty() || Texto(d, "TIPO_CONTA").empty() ||
            Texto(d, "FINALIDADE_DOC").empty())
          Recusa(
              "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!");
      } else if (tipo.empty() || chave.empty() || Texto(d, "FINALIDADE_DOC").empty()) {
        Recusa(
            "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!");
      }
    } else if (forma == "47") {
      // For the QR code the account type is padded before the mandatory fields are looked at; no
      // key is needed here, since PIX_QRCODE takes its place.
      completa();
      if (exigeTipoConta) {
        if (Texto(d, "PIX_QRCODE").empty() || Texto(d, "TIPO_CONTA").empty() ||
            Texto(d, "FINALIDADE_DOC").empty())
          Recusa(
              "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!");
      } else if (Texto(d, "PIX_QRCODE").empty() || Texto(d, "FINALIDADE_DOC").empty()) {
        Recusa(
            "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!");
      }
    }
  };
  // 1. and 2.
  if (banco == 237) {
    // The paying bank decides which rows need a valid payee document. The lists in the branches
    // below name the modalities exempt from it: bank 1 with "11" skips the check, with "01" makes
    // it. A bank with no branch here is not checked at this point; bank 756 has its check further
    // down.
    pix(true);
    ValidaDocumentoFavorecido(d);
  } else if (banco == 399) {
    // This bank's exemption depends on FINALIDADE_DOC and not on the modality.
    if (Texto(d, "FINALIDADE_DOC") != "22") ValidaDocumentoFavorecido(d);
  } else if (banco == 1) {
    if (!em({11, 16, 17, 18, 21, 22, 23, 24})) ValidaDocumentoFavorecido(d);
  } else if (banco == 275) {
    if (!em({16, 17, 18, 22, 23, 24, 25, 26, 27})) ValidaDocumentoFavorecido(d);
  } else if (banco == 409) {
    if (!em({5, 6, 7})) ValidaDocumentoFavorecido(d);
  } else if (banco == 341) {
    if (!em({16, 17, 18, 19, 22, 25, 27, 28})) ValidaDocumentoFavorecido(d);
    pix(false);
  }
  // 4.
  if (form) form->SetaValorCampoBoleto(true);
  // 5.
  ReabreDataSet(Q_Total_Modalidade);
  // What the stored rows take up: neither rejected rows nor rows that already have a payment
  // count. The row being posted is still in the database with its old value, or not there at all.
  const double total =
      Q_Total_Modalidade->IsEmpty()
          ? 0
          : ValorOuZero(Q_Total_Modalidade->FieldByName("VALOR_TOTAL")->Value()) -
                ValorOuZero(Q_Total_Modalidade->FieldByName("VALOR_MODALIDADE_BAIXADA")->Value());
  // When a row is changed, its old value is in the total and has to be swapped for the new one; a
  // new row is just added. With a total of 700, changing a row from 300 to 350 gives 750, while a
  // new row of 350 gives 1050. Against a net value of 1000 the first is accepted and the second
  // refused.
  const double soma =
      d.State() == dsEdit
          ? total - ValorOuZero(d.FieldByName("VALOR")->OldValue()) + Numero(d, "VALOR")
          : total + Numero(d, "VALOR");
  // Both sides are rounded to the cent, so rows that match the title exactly are accepted: 0.1 +
  // 0.2 is slightly more than 0.3 as floats, yet equal after rounding.
  if (ArredondaValor(soma, 2) > ArredondaValor(Numero(*t, "VALOR_LIQUIDO"), 2)) {
    TWinControl* valor = form ? form->EditValor() : nullptr;
    // The value's control is handed over only if it can take the focus at this moment; without a
    // form there is none to point at.
    Recusa("O valor a pagar não pode ser maior que o valor do título!", mtWarning,
           valor && valor->CanFocus() ? valor : nullptr);
  }
  // 6.
  const double documento = ArredondaValor(Numero(d, "VALOR_DOCUMENTO"), 2);
  // The boleto's value has to equal one of three values of the title: original, open or updated.
  // For a title of 150.00 with 120.00 still open, a boleto of either amount passes. Rows without a
  // document value and rows whose payee bank is 33 are not compared.
  if (Numero(d, "CODIGO_BANCO_FORNECEDOR") != 33 && documento > 0 &&
      documento != ArredondaValor(Numero(*t, "VALOR"), 2) &&
      documento != ArredondaValor(Numero(*t, "VALOR_ABERTO"), 2) &&
      documento != ArredondaValor(Numero(*t, "VALOR_ATUALIZADO"), 2)) {
    TWinControl* escolha = form ? form->EscolhaModalidade() : nullptr;
    Recusa(
        "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!",
        mtWarning, escolha && escolha->CanFocus() ? escolha : nullptr);
  }
  // 7. A branch or account is a number of digits for every bank: letters
  // or punctuation would reach the bank's file as they are.
  const std::string conta = Texto(d, "CONTA_CORRENTE_FORNECEDOR");
  const std::string agencia = Texto(d, "CODIGO_AGENCIA_FORNECEDOR");
  // Tested before the check digits are worked out below, so that DigitoContaBradesco gets digits
  // only or an empty text.
  if (ComCaracteres(conta))
    Recusa("Atenção! A Conta Corrente informada(" + conta +
           ") possui caracteres especiais. Verifique o cadastro de Entidades!");
  if (ComCaracteres(agencia))
    Recusa("Atenção! A Conta Corrente informada(" + agencia +
           ") possui caracteres especiais. Verifique o cadastro de Entidades!");
  // This looks at the payee's bank and not at the paying bank, so it applies whichever bank pays.
  if (Numero(d, "CODIGO_BANCO_FORNECEDOR") == 237 && forma == "31") {
    // Check digits that were typed in or proposed are replaced by the calculated ones.
    d.FieldByName("DIGITO_AGENCIA_FORNECEDOR")->SetAsString(DigitoContaBradesco(agencia));
    d.FieldByName("DIGITO_CONTA_FORNECEDOR")->SetAsString(DigitoContaBradesco(conta));
  }
  // 8.
  if (Texto(d, "CODIGO_BANCO_MODALIDADE").empty())
    Recusa("É necessário informar o Banco! ", mtError);
  const double bancoFornecedor = Numero(d, "CODIGO_BANCO_FORNECEDOR");
  if (banco == 399) {
    // For bank 399 these modalities need the payee in the same bank. An empty payee bank reads as
    // 0 and so counts as a different one: it is refused here but passes the opposite rule that
    // follows.
    if ((forma == "01" || forma == "02" || forma == "05" || forma == "07" || forma == "34" ||
         forma == "30") &&
        bancoFornecedor != banco)
      Recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
    if ((forma == "03" || forma == "31") && bancoFornecedor == banco)
      Recusa(
          "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
  } else if (banco == 409) {
    // For bank 409 the payee must be in the same bank for these three modalities; there is no
    // opposite rule.
    if ((forma == "02" || forma == "03" || forma == "04") && bancoFornecedor != 409)
      Recusa(
          "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
  }
  // 9.
  if (banco == 33 && forma != "11" && forma != "30" && forma != "31")
    d.FieldByName("CODIGO_BARRA_BOLETO")->Clear();
  // 10. and 11.
  const auto boleto = [&d] {
    // What a boleto row must hold: bar code, due date and payment date, reported one at a time in
    // this order.
    if (Texto(d, "CODIGO_BARRA_BOLETO").empty())
      Recusa("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.",
             mtError);
    // Dia gives 0 for an empty date, which is what makes this a test for a missing one.
    if (Dia(d, "DATA_VENCIMENTO_BOLETO") == 0)
      Recusa("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.",
             mtError);
    if (Dia(d, "DATA_PAGAMENTO_BOLETO") == 0)
      Recusa("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.",
             mtError);
  };
  // The CNAB240 layout is known through the form, so without a form these rules for bank 237 are
  // skipped.
  if (banco == 237 && form && form->CNAB240()) {
    // The paying bank is filled in only when the column is empty; a bank already there is kept.
    if (Texto(d, "CODIGO_BANCO").empty()) d.FieldByName("CODIGO_BANCO")->SetValue(Variant(237));
    if (forma == "11") boleto();
  }
  // Unlike those of bank 237, these rules depend neither on the form nor on the layout.
  if (banco == 756) {
    ValidaDocumentoFavorecido(d);
    if (Texto(d, "CODIGO_BANCO").empty()) d.FieldByName("CODIGO_BANCO")->SetValue(Variant(756));
    if (forma == "11") boleto();
    // Only modality "16" keeps the INSS reference and parameter. For the others they are cleared,
    // so that values left from an earlier choice of modality are not stored with the row. The code
    // and description come from a join and are not written; clearing them keeps the shown row in
    // step with the cleared key.
    if (forma != "16")
      for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                            "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
        d.FieldByName(c)->Clear();
  }
}

// Adds a row through the modality form. Menu and button both lead here, so the button's state is
// tested again, and the title has to be in edit.
void TF_Titulo_Pagar_Detalhe::B_AdicionaModalidadeClick(TObject*) {
  TQuery* t = Titulo();
  if (B_AdicionaModalidade->Enabled() && t->Editing()) {
    // The title is stored first: the new row carries the title's key, and its proposed value is
    // worked out from the title's columns.
    GravaTitulo();
    if (ModoDevolucao()) {
      // The insert fires AfterInsert, so the row has its key and defaults before the form is given
      // the dataset and shown.
      Q_Titulo_Modalidade->Insert();
      F_Titulo_Pagar_Detalhe_Modalidade->MainTable = Q_Titulo_Modalidade;
      F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
    } else {
      F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
    }
    // Read again whatever the user did in the form, so the totals, the add button and the
    // portfolio value follow the rows as stored.
    AbreModalidades();
  }
  // The title goes back into edit after having been stored above, unless the entry note is closed.
  if (!v_nota_entrada_fechado) EditaTitulo();
}

// Opens the current row in the modality form; with no rows there is nothing to change.
void TF_Titulo_Pagar_Detalhe::B_ModificaModalidadeClick(TObject*) {
  if (Q_Titulo_Modalidade->IsEmpty()) return;
  // Only a title still being inserted is stored beforehand, since its rows need a stored title.
  // One in edit is left as it is.
  if (Titulo()->State() == dsInsert) GravaTitulo();
  if (ModoDevolucao()) {
    // In return mode the dataset is put into edit here, before the form shows; in the other mode
    // AlteraRegistro is given the dataset as it stands.
    if (!Q_Titulo_Modalidade->Editing()) Q_Titulo_Modalidade->Edit();
    F_Titulo_Pagar_Detalhe_Modalidade->MainTable = Q_Titulo_Modalidade;
    F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
  } else {
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
  }
  AbreModalidades();
}

// Deletes the current row, directly on the dataset in return mode and through the modality form
// otherwise.
void TF_Titulo_Pagar_Detalhe::B_ExcluiModalidadeClick(TObject*) {
  if (!B_ExcluiModalidade->Enabled() || Q_Titulo_Modalidade->IsEmpty()) return;
  if (ModoDevolucao()) {
    Q_Titulo_Modalidade->Delete();
    // Delete only marks the row in the dataset's pending changes. ApplyUpdates sends the deletion
    // to the database and CommitUpdates then clears the pending changes, so the order matters.
    Q_Titulo_Modalidade->ApplyUpdates();
    Q_Titulo_Modalidade->CommitUpdates();
    ReabreDataSet(Q_Total_Modalidade);
    return;
  }
  // The title's portfolio value follows its rows: worked out again and
  // stored in the deletion's own transaction, so that no title is left
  // with the value of a row that is gone.
  TF_Titulo_Pagar_Detalhe_Modalidade* m = F_Titulo_Pagar_Detalhe_Modalidade;
  // The form's own handler is set aside and put back on both ways out. The temporary one captures
  // this screen and would otherwise also run for later commits of the form.
  TOnCommit antes = std::move(m->OnCommit);
  // AbreModalidades reaches AfterOpen, which derives the portfolio value from the remaining rows
  // and stores the title when the screen is not just being looked at.
  m->OnCommit = [this](bool) { AbreModalidades(); };
  try {
    m->ExcluiRegistro(Q_Titulo_Modalidade);
  } catch (...) {
    // After a failure the handler is restored first, then the rows are read again so that the
    // screen shows what is really stored, and the error goes on to the caller.
    m->OnCommit = std::move(antes);
    AbreModalidades();
    throw;
  }
  m->OnCommit = std::move(antes);
  // Read once more after the deletion has ended, whether or not the handler ran.
  AbreModalidades();
}

}  // namespace vorta
