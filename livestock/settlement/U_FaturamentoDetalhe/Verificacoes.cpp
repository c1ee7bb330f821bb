// The checks a settlement passes before it is saved, closed, released or
// documented, and the values the settlement screens share. Each check shows
// its own message and answers false (validaDocumentos aborts); none writes
// but CalculaTFSA.
#include <cmath>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Shared by CategoriaEntradaValida and CategoriaContabiliza. NVL turns an unset flag into 0, so a
// null counts as not marked.
const char* const kSqlCategoriaVerificacoes = R"sql(
SELECT /*PRG# 3321*/ sequencial_categoria_entrada, descricao,
       NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO, NVL(CONTABILIZAR, 0) CONTABILIZAR
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

// The inner join means that a code with no EMPENHO row, or one whose group is not found, gives no
// row at all. ValidaEmpenhoTransferencia reports both cases as not configured.
const char* const kSqlEmpenho = R"sql(
SELECT /*PRG# 3321*/ g.tipo FROM VORTA_GER.EMPENHO e, VORTA_GER.GRUPO_EMPENHO g
 WHERE g.codigo_grupo_empenho = e.codigo_grupo_empenho
   AND e.codigo_empenho = :codigo_empenho
)sql";

// Only payment rows with a null ID_HISTORICO_OCORRENCIA_DEV count, and only titles that already
// carry a DATA_BAIXA. An empty result therefore means that nothing blocks a change.
const char* const kSqlTitulosBaixados = R"sql(
SELECT /*PRG# 3321*/ T.SEQUENCIAL_TITULO_PAGAR, T.DATA_BAIXA
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F, VORTA_FIN.TITULO_PAGAR T
 WHERE F.ID_ACERTO = :ID_ACERTO
   AND F.ID_HISTORICO_OCORRENCIA_DEV IS NULL
   AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
   AND T.DATA_BAIXA IS NOT NULL
 ORDER BY T.SEQUENCIAL_TITULO_PAGAR
)sql";

const char* const kSqlTemLoteVerificacoes = R"sql(
SELECT /*PRG# 3321*/ COUNT(*) QUANTIDADE FROM VORTA_PEC.ACERTO_LOTE WHERE ID_ACERTO = :ID_ACERTO
)sql";

const char* const kSqlGeraFinanceiroVerificacoes = R"sql(
SELECT p.gera_financeiro
  FROM vorta_pec.parametros_natureza_operacao p
 WHERE p.codigo_empresa = :codigo_empresa
   AND p.sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

// Three independent scalar subqueries over DUAL, so there is exactly one row even for a settlement
// with no titles, debits or returns. Joining the tables instead would multiply the amounts. Only
// payment rows in situation 'C' count as titles.
const char* const kSqlTotaisTitulos = R"sql(
SELECT /*PRG# 3321*/
       (SELECT NVL(SUM(F.VALOR), 0) FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F
         WHERE F.ID_ACERTO = :ID_ACERTO AND F.SITUACAO_PAGAMENTO = 'C') TITULOS,
       (SELECT NVL(SUM(OA.VALOR), 0) FROM VORTA_PEC.OCORRENCIA_ACERTO OA, VORTA_PEC.OCORRENCIA O
         WHERE OA.ID_ACERTO = :ID_ACERTO AND O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
           AND O.TIPO = 'D') DEBITOS,
       (SELECT NVL(SUM(D.VALOR_TOTAL), 0) FROM VORTA_PEC.ACERTO_DEVOLUCAO D
         WHERE D.ID_ACERTO = :ID_ACERTO) DEVOLUCOES
  FROM DUAL
)sql";

// The electronic documents of the settlement's incoming notes (those of an
// own-note settlement first), then the one of its outgoing return note.
const char* const kSqlNotasAutorizadas = R"sql(
SELECT /*PRG# 3321*/ NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.SITUACAO, 1 ORDEM, A.ACERTO_PESSOA_JURIDICA
  FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_NOTA_FISCAL AN, VORTA_MAT.NOTA_ENTRADA N,
       VORTA_NFE.NOTA_FISCAL NF
 WHERE A.ID_ACERTO = :ID_ACERTO AND AN.ID_ACERTO = A.ID_ACERTO
   AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
   AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
UNION ALL
SELECT NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.SITUACAO, 2, A.ACERTO_PESSOA_JURIDICA
  FROM VORTA_PEC.ACERTO A, VORTA_MAT.NOTA_SAIDA S, VORTA_NFE.NOTA_FISCAL NF
 WHERE A.ID_ACERTO = :ID_ACERTO AND NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 1
   AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO
   AND NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
 ORDER BY 6, 5
)sql";

// Covers the whole purchase order, not just the settlement on screen, because
// VerificarAcertoPessoaJuridica must find a mismatch in any of its own-note settlements.
const char* const kSqlAcertosPessoaJuridica = R"sql(
SELECT /*PRG# 3321*/ ID_ACERTO FROM VORTA_PEC.ACERTO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND acerto_pessoa_juridica = 1
 ORDER BY ID_ACERTO
)sql";

// The left joins keep notes that have no electronic document, and NVL gives them a blank situation
// so that NOT IN accepts them. Without it a null comparison would drop them silently. Documents in
// 'C' or 'G' are left out.
const char* const kSqlTotalNotasPessoaJuridica = R"sql(
SELECT /*PRG# 3321*/ SUM(AN.VALOR) VALOR
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE AN.ID_ACERTO = :ID_ACERTO
   AND NVL(NF.SITUACAO, ' ') NOT IN ('C', 'G')
)sql";

// Credits add and debits subtract, except that a credit flagged GERA_NOTA_COMPLEMENTO counts as 0.
// Credits of 100 and 50, the second flagged, with a debit of 30 give 100 + 0 - 30 = 70. The first
// WHEN must stay ahead of the plain 'C' case, or flagged credits would be added.
const char* const kSqlValorOcorrencia = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(CASE WHEN O.TIPO = 'C' AND NVL(O.GERA_NOTA_COMPLEMENTO, 0) = 1 THEN 0
                                  WHEN O.TIPO = 'C' THEN OA.VALOR
                                  WHEN O.TIPO = 'D' THEN -OA.VALOR ELSE 0 END), 0) VALOR
  FROM VORTA_PEC.OCORRENCIA_ACERTO OA, VORTA_PEC.OCORRENCIA O
 WHERE OA.ID_ACERTO = :ID_ACERTO AND O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
)sql";

// Flagged debits come back here as a positive sum. The same rows are also subtracted in
// kSqlValorOcorrencia, whose exception covers credits only, so a caller combining the two values
// must allow for that.
const char* const kSqlOcorrenciaComplementoDebito = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(OA.VALOR), 0) VALOR
  FROM VORTA_PEC.OCORRENCIA_ACERTO OA, VORTA_PEC.OCORRENCIA O
 WHERE OA.ID_ACERTO = :ID_ACERTO AND O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
   AND O.GERA_NOTA_COMPLEMENTO = 1 AND O.TIPO = 'D'
)sql";

// A lot counts when a SIGSIF_APURACAO_ABATE row for its slaughter date lists that same lot, has a
// closing date and is not in situation 'A'. NVL makes a null situation count as different from
// 'A'.
const char* const kSqlDataAbateApurada = R"sql(
SELECT /*PRG# 3321*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ACERTO_LOTE AL, VORTA_PEC.LOTE_ABATE L, VORTA_PCP.SIGSIF_APURACAO_ABATE S,
       vorta_pcp.sigsif_apuracao_abate_lote SL
 WHERE AL.id_acerto = :id_acerto AND L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
   AND S.DATA_ABATE = L.DATA AND SL.ID_SIGSIF_APURACAO_ABATE = S.ID_SIGSIF_APURACAO_ABATE
   AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   AND S.fechamento_data IS NOT NULL AND NVL(S.situacao, ' ') <> 'A'
)sql";

const char* const kSqlDestacaFunrural = R"sql(
SELECT /*PRG# 3321*/ NVL(P.DESTACA_FUNRURAL, 0) DESTACA_FUNRURAL
  FROM VORTA_VEN.ENTIDADE E, VORTA_PEC.PECUARISTA P
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE AND P.ID_ENTIDADE = E.ID_ENTIDADE
)sql";

// A producer with no INCIDENCIA_FUNRURAL set is treated as 'R', which sends BuscaAliquotaFunrural
// to the company rates instead of the producer's own.
const char* const kSqlAliquotaFunrural = R"sql(
SELECT /*PRG# 3321*/ NVL(P.INCIDENCIA_FUNRURAL, 'R') INCIDENCIA_FUNRURAL,
       NVL(P.ALIQUOTA_FUNRURAL, 0) ALIQUOTA_FUNRURAL, E.TIPO_ENTIDADE
  FROM VORTA_VEN.ENTIDADE E, VORTA_PEC.PECUARISTA P
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE AND P.ID_ENTIDADE = E.ID_ENTIDADE
)sql";

const char* const kSqlDescontoTFSA = R"sql(
SELECT /*PRG# 3321*/ NVL(desconto_tfsa, 0) desconto_tfsa FROM VORTA_MAT.NOTA_ENTRADA
 WHERE sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

// The commit sits inside the block, so it also makes permanent whatever else is pending in the
// same database session. Call it only when earlier writes may stand, since they can't be rolled
// back afterwards.
const char* const kSqlCalculaTFSA = R"sql(
 begin
   vorta_pec.pkg_acerto.calcular_tfsa(:p_sequencial_nota_entrada,:p_codigo_empresa);
   commit;
 end;
)sql";

// What the order's advances still owe after what this connection reserved
// and the settlement notes deducted, and what those notes deducted beyond
// the funrural.
const char* const kSqlValidacaoAdiantamentos = R"sql(
SELECT /*PRG# 3321*/
       (SELECT NVL(SUM(AD.VALOR), 0) FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO AD
         WHERE AD.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) -
       (SELECT NVL(SUM(T.VALOR), 0) FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
         WHERE T.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND T.ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO) -
       (SELECT NVL(SUM(AN.VALOR), 0)
          FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_NOTA_FISCAL NF,
               VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
         WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND NF.ID_ACERTO = A.ID_ACERTO
           AND AN.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA
           ) valor,
       (SELECT NVL(SUM(AN.VALOR), 0)
          FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_NOTA_FISCAL NF,
               VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
         WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND NF.ID_ACERTO = A.ID_ACERTO
           AND AN.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA
           AND NVL(AN.CODIGO_EMPENHO, 0) <> NVL(:EMPENHO_FUNRURAL, -1)) valor_utilizado
  FROM DUAL
)sql";

// The block has no output parameter, so the procedure can report a refusal to the caller only by
// raising an error.
const char* const kSqlValidaAcerto = R"sql(
BEGIN  vorta_pec.pkg_acerto.valida_acerto( :p_id_ordem_compra_gado); END;  
)sql";

// The same package function is used inside kSqlValorSugeridoComplemento, so both queries take the
// returned value from one calculation.
const char* const kSqlValorDevolucao = R"sql(
SELECT /*PRG# 3321*/ vorta_pec.pkg_acerto.valor_devolucao_acerto(:id_acerto) valor_devolucao_acerto FROM dual
)sql";

// The seller's complement: what its valid notes exceed the settlement by.
const char* const kSqlValorSugeridoComplemento = R"sql(
SELECT /*PRG# 3321*/ SUM(AN.VALOR) - A.VALOR_BRUTO -
       VORTA_PEC.PKG_ACERTO.VALOR_DEVOLUCAO_ACERTO(A.ID_ACERTO) -
       CASE WHEN NVL(P.DESTACA_FUNRURAL_NOTA, 0) = 2 THEN NVL(A.VALOR_FUNRURAL, 0) ELSE 0 END VALOR
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
  JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE A.ID_ACERTO = :ID_ACERTO
   AND NF.SITUACAO NOT IN ('C', 'G')
 GROUP BY A.ID_ACERTO, A.VALOR_BRUTO, A.VALOR_FUNRURAL, P.DESTACA_FUNRURAL_NOTA
)sql";

// Offers only an OK button and returns nothing: the calling check decides the outcome by itself.
void AvisoVerificacoes(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

}  // namespace

// Tests run from the cheapest to the most specific: a positive number, an existing row, then the
// IMPRIME_NOTA_DEVOLUCAO flag. The first failure shows its message and ends the check, so the user
// sees one problem at a time.
bool TF_FaturamentoDetalhe::CategoriaEntradaValida() {
  const double categoria = CategoriaEntrada();
  // Written as a negated comparison so that anything not greater than 0 is refused before the
  // database is queried.
  if (!(categoria > 0)) {
    AvisoVerificacoes(
        "Atenção!\rPor Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)");
    return false;
  }
  auto q =
      AbreQuery(kSqlCategoriaVerificacoes, {{"sequencial_categoria_entrada", Variant(categoria)}});
  if (q->IsEmpty()) {
    AvisoVerificacoes(
        "Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)");
    return false;
  }
  if (NumeroCampo(q.get(), "IMPRIME_NOTA_DEVOLUCAO") != 1) {
    AvisoVerificacoes(
        "Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve "
        "estar Marcada. ");
    return false;
  }
  return true;
}

// Gives the raw CONTABILIZAR value, and 0 when the category has no row, so an unknown category
// looks the same as one that does not post. It shows no message; CategoriaEntradaValida is the
// check that tells the user.
double TF_FaturamentoDetalhe::CategoriaContabiliza() {
  auto q = AbreQuery(kSqlCategoriaVerificacoes,
                     {{"sequencial_categoria_entrada", Variant(CategoriaEntrada())}});
  return q->IsEmpty() ? 0 : NumeroCampo(q.get(), "CONTABILIZAR");
}

// Only code 99 needs a description, so any other code passes without looking at it. The tests
// below do not stop at the first failure: an empty description sets off both the first and the
// second message.
bool TF_FaturamentoDetalhe::ValidaCodFormaPgtoSefaz(const std::string& Codigo,
                                                    const std::string& Descricao) {
  if (Trim(Codigo) != "99") return true;
  bool valido = true;
  const std::string d = Trim(Descricao);
  if (d.empty()) {
    MessageDlg(
        "Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!",
        mtWarning, {mbOK});
    valido = false;
  }
  if (Length(d) <= 2) {
    MessageDlg(
        "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e "
        "deverá ser diferente de \"OUTROS\"! Por favor, verifique!",
        mtWarning, {mbOK});
    valido = false;
  }
  // Comparing in upper case and on the trimmed text refuses "Outros" and " outras " as well. Only
  // the whole word is refused; a longer text that contains it passes.
  const std::string maiusculas = UpperCase(d);
  if (maiusculas == "OUTROS" || maiusculas == "OUTRAS") {
    MessageDlg(
        "Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por "
        "favor, verifique!",
        mtWarning, {mbOK});
    valido = false;
  }
  return valido;
}

// The commitment must exist and its group must have type 'D'. The existence test comes first
// because the type can be read only from a row that was found.
bool TF_FaturamentoDetalhe::ValidaEmpenhoTransferencia(double CodigoEmpenho) {
  auto q = AbreQuery(kSqlEmpenho, {{"codigo_empenho", Variant(CodigoEmpenho)}});
  if (q->IsEmpty()) {
    AvisoVerificacoes(
        "ATENÇÃO: O Empenho Transferência não Configurado.\r"
        "Verique o cadastro de Parâmetro Compra de Gado, Aba Geral.");
    return false;
  }
  if (q->FieldByName("tipo")->AsString() != "D") {
    AvisoVerificacoes(
        "ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo 'D'espesa.\r"
        "Verique o cadastro de Parâmetro Compra de Gado, Aba Geral.");
    return false;
  }
  return true;
}

// True here means that the settlement has paid titles and must not be changed, the opposite sense
// to the Valida methods. Alertar only decides whether the list is shown; the answer is the same
// either way.
bool TF_FaturamentoDetalhe::TituloBaixadoAcerto(bool Alertar, double ID_Acerto) {
  auto q = AbreQuery(kSqlTitulosBaixados, {{"ID_ACERTO", Variant(ID_Acerto)}});
  if (q->IsEmpty()) return false;
  if (Alertar) {
    std::string texto =
        "Atenção!\r\rO Acerto não pode ser modificado. Existem títulos a pagar baixados.\r"
        "Chave     Data Baixa\r";
    for (q->First(); !q->Eof(); q->Next())
      texto += q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() + "    " +
               q->FieldByName("DATA_BAIXA")->AsString() + "\r";
    AvisoVerificacoes(texto);
  }
  return true;
}

// Alertar changes who decides when the titles fall short. With true the user is asked and may
// continue; with false the message only informs and the answer is false. VALOR_LIQUIDO comes from
// the current row of Q_Acerto, so that row must be the settlement given in ID_Acerto.
bool TF_FaturamentoDetalhe::ValidaValorTitulosPagar(bool Alertar, double ID_Acerto) {
  if (!Q_Acerto->IsEmpty() && Q_Acerto->FieldByName("SITUACAO")->AsString() == "C") return true;
  {
    auto q = AbreQuery(kSqlTemLoteVerificacoes, {{"ID_ACERTO", Variant(ID_Acerto)}});
    // A settlement without lots has nothing to compare yet and passes.
    if (NumeroCampo(q.get(), "QUANTIDADE") == 0) return true;
  }
  // Starts at 1 so that a company and category with no parameter row are still checked. Only a row
  // with a value other than 1 waives the comparison.
  double geraFinanceiro = 1;
  {
    auto q = AbreQuery(kSqlGeraFinanceiroVerificacoes,
                       {{"codigo_empresa", Empresa()},
                        {"sequencial_categoria_entrada", Variant(CategoriaEntrada())}});
    if (!q->IsEmpty()) geraFinanceiro = NumeroCampo(q.get(), "gera_financeiro");
  }
  auto t = AbreQuery(kSqlTotaisTitulos, {{"ID_ACERTO", Variant(ID_Acerto)}});
  const double titulos = Redonda(2, NumeroCampo(t.get(), "TITULOS"));
  const double debitos = Redonda(2, NumeroCampo(t.get(), "DEBITOS"));
  const double devolucoes = Redonda(2, NumeroCampo(t.get(), "DEVOLUCOES"));
  const double liquido = Redonda(2, NumeroCampo(Q_Acerto, "VALOR_LIQUIDO"));
  // Debits and returns reduce what must be paid, so they count towards the net value beside the
  // titles. With a net of 1000.00, titles of 900.00, debits of 60.00 and returns of 40.00 pass;
  // titles of 899.99 fall one cent short. The sum is rounded again because adding rounded floats
  // can land just below the cent and fail an exact match.
  if (Redonda(2, debitos + devolucoes + titulos) >= liquido || geraFinanceiro != 1) return true;
  if (Alertar)
    return Application().MessageBox(
               "O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!\rDeseja continuar?",
               "Atenção", MB_YESNO | MB_ICONWARNING) == IDYES;
  AvisoVerificacoes("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!");
  return false;
}

// True means that there are documents standing in the way, so callers must read it as a refusal.
// No documents at all, or any document in situation 'D', gives false. Mensagem controls only the
// list of document numbers, not the warning itself.
bool TF_FaturamentoDetalhe::VerificarNotasAutorizadas(bool Mensagem, double ID_Acerto) {
  auto q = AbreQuery(kSqlNotasAutorizadas, {{"ID_ACERTO", Variant(ID_Acerto)}});
  if (q->IsEmpty()) return false;
  bool resposta = false;
  // The list is dropped as soon as one row has a situation other than 'A', 'G' or 'C', even when
  // Mensagem asked for it.
  bool lista = Mensagem;
  std::string texto;
  for (q->First(); !q->Eof(); q->Next()) {
    const std::string s = q->FieldByName("SITUACAO")->AsString();
    // Leaves at once, before any message is shown, and overrides whatever the earlier rows had
    // set.
    if (s == "D") return false;
    resposta = true;
    // Each match replaces the text, so the last such row decides the wording. The query puts the
    // outgoing return note after the incoming ones: an authorized incoming note followed by a
    // cancelled return note shows the cancelled text.
    if (s == "A")
      texto =
          "Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas estão Autorizadas!\r\r";
    else if (s == "G")
      texto = "Atenção! Operação não permitida. Existem notas denegadas!\r\r";
    else if (s == "C")
      texto = "Atenção! Operação não permitida. Existem notas canceladas!\r\r";
    else
      lista = false;
  }
  // A second pass is needed because the heading is settled only after the last row. The document
  // lines are then appended below it.
  if (lista)
    for (q->First(); !q->Eof(); q->Next())
      texto += "Numero Documento: " + q->FieldByName("NUMERO_DOCUMENTO")->AsString() +
               " Espécie: " + q->FieldByName("ESPECIE")->AsString() +
               " Série: " + q->FieldByName("SERIE")->AsString() + "\r";
  if (resposta) AvisoVerificacoes(texto);
  return resposta;
}

// Goes through every own-note settlement of the order and does not stop at the first mismatch, so
// the user gets one message for each. Q_Acerto is moved on the way and stays on the last
// settlement that failed; callers that need the earlier row must read it before the call.
bool TF_FaturamentoDetalhe::VerificarAcertoPessoaJuridica() {
  if (Q_Acerto->IsEmpty()) return true;
  bool resposta = true;
  auto q = AbreQuery(
      kSqlAcertosPessoaJuridica,
      {{"ID_ORDEM_COMPRA_GADO", Q_Acerto->FieldByName("ID_ORDEM_COMPRA_GADO")->AsVariant()}});
  for (q->First(); !q->Eof(); q->Next()) {
    const double acerto = NumeroCampo(q.get(), "ID_ACERTO");
    // The exact comparison with 0 works because the method returns an amount rounded to the cent.
    // A settlement without valid notes also gives 0 and is passed over.
    if (vValorsugeridoNFComplemento(acerto) == 0) continue;
    // The row must be current before the click below, so that the button's handler runs with the
    // failing settlement selected.
    Q_Acerto->Locate("ID_ACERTO", Variant(acerto));
    AvisoVerificacoes(
        "Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de PJ/NFe lançadas no Acerto!");
    SpeedButton5->Click();
    resposta = false;
  }
  return resposta;
}

// SUM over no rows is null, which ValorOuZero turns into 0. A negative total is also returned as
// 0, so callers can rely on a value that is never below zero.
double TF_FaturamentoDetalhe::TotalNotasPessoaJuridica(double p_id_acerto) {
  auto q = AbreQuery(kSqlTotalNotasPessoaJuridica, {{"ID_ACERTO", Variant(p_id_acerto)}});
  const double v = ValorOuZero(q->FieldByName("VALOR")->Value());
  return v > 0 ? v : 0;
}

// The result is signed: it is negative when debits exceed the credits that count.
double TF_FaturamentoDetalhe::ValorOcorrencia(double ID_Acerto) {
  auto q = AbreQuery(kSqlValorOcorrencia, {{"ID_ACERTO", Variant(ID_Acerto)}});
  return NumeroCampo(q.get(), "VALOR");
}

double TF_FaturamentoDetalhe::ValorOcorrenciaNFComplementoDebito(double ID_Acerto) {
  auto q = AbreQuery(kSqlOcorrenciaComplementoDebito, {{"ID_ACERTO", Variant(ID_Acerto)}});
  return NumeroCampo(q.get(), "VALOR");
}

double TF_FaturamentoDetalhe::ValorDevolucaoAcerto(double ID_Acerto) {
  auto q = AbreQuery(kSqlValorDevolucao, {{"id_acerto", Variant(ID_Acerto)}});
  return q->IsEmpty() ? 0 : NumeroCampo(q.get(), "valor_devolucao_acerto");
}

// Gives the size of the difference without its direction. Notes of 10,500 against a gross of
// 10,000 and returns of 300 leave 200; that becomes 0 if DESTACA_FUNRURAL_NOTA is 2 and the
// funrural is 200. Notes 200 too low would also answer 200. The inner joins leave out notes
// without an electronic document, and with no valid note there is no row and the answer is 0.
double TF_FaturamentoDetalhe::vValorsugeridoNFComplemento(double ID_Acerto) {
  auto q = AbreQuery(kSqlValorSugeridoComplemento, {{"ID_ACERTO", Variant(ID_Acerto)}});
  if (q->IsEmpty()) return 0;
  // A difference of amounts in cents, to the cent: notes that add up to
  // the gross value suggest nothing, however their floats were summed.
  return Redonda(2, std::fabs(NumeroCampo(q.get(), "VALOR")));
}

bool TF_FaturamentoDetalhe::DataAbateApurada(double ID_Acerto) {
  auto q = AbreQuery(kSqlDataAbateApurada, {{"id_acerto", Variant(ID_Acerto)}});
  return NumeroCampo(q.get(), "QUANTIDADE") > 0;
}

// The company setting wins whenever it is 1 or more, and its exact value is kept because it can be
// more than a yes or no: kSqlValorSugeridoComplemento tests the same column for 2. Below 1 the
// producer's own flag decides, and without a producer row the company value is returned.
int TF_FaturamentoDetalhe::VerificaDestacaFunrural() {
  const int empresa = static_cast<int>(NumeroCampo(Q_Parametros, "DESTACA_FUNRURAL_NOTA"));
  if (empresa >= 1) return empresa;
  auto q = AbreQuery(kSqlDestacaFunrural,
                     {{"CODIGO_ENTIDADE", Q_Acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant()}});
  return q->IsEmpty() ? empresa : static_cast<int>(NumeroCampo(q.get(), "DESTACA_FUNRURAL"));
}

double TF_FaturamentoDetalhe::BuscaAliquotaFunrural() {
  // A settlement being inserted can belong to a dataset that still counts as empty, yet its
  // CODIGO_ENTIDADE can already be read. Without the state test a new settlement would get a rate
  // of 0.
  if (Q_Acerto->IsEmpty() && Q_Acerto->State() != dsInsert) return 0;
  auto q = AbreQuery(kSqlAliquotaFunrural,
                     {{"CODIGO_ENTIDADE", Q_Acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant()}});
  if (q->IsEmpty()) return 0;
  // Incidence 'R' takes the company rate, chosen by entity type: 'F' gets the individual's rate
  // and any other type the legal entity's. Any other incidence uses the rate stored for the
  // producer, which is 0 when unset.
  if (q->FieldByName("INCIDENCIA_FUNRURAL")->AsString() == "R")
    return q->FieldByName("TIPO_ENTIDADE")->AsString() == "F"
               ? NumeroCampo(Q_Parametros, "FUNRURAL_PESSOA_FISICA")
               : NumeroCampo(Q_Parametros, "FUNRURAL_PESSOA_JURIDICA");
  return NumeroCampo(q.get(), "ALIQUOTA_FUNRURAL");
}

// Does nothing unless the parameter TFSA_UTILIZA is 1.
void TF_FaturamentoDetalhe::CalculaTFSA(double p_codigo_empresa, double p_sequencial_nota_entrada) {
  if (NumeroCampo(Q_Parametros, "TFSA_UTILIZA") != 1) return;
  auto q = AbreQuery(kSqlDescontoTFSA,
                     {{"sequencial_nota_entrada", Variant(p_sequencial_nota_entrada)}});
  // A discount already on the note stops the calculation from running again. While the column
  // reads 0 or null, each call runs the procedure and its commit.
  if (!q->IsEmpty() && NumeroCampo(q.get(), "desconto_tfsa") != 0) return;
  ExecutaSQL(kSqlCalculaTFSA, {{"p_sequencial_nota_entrada", Variant(p_sequencial_nota_entrada)},
                               {"p_codigo_empresa", Variant(p_codigo_empresa)}});
}

// Returns normally when the documents may go ahead and throws otherwise, so callers need no result
// to test. The advances come first, then the titles of the current settlement, then the own-note
// settlements, and the database validation last. The titles check must come before
// VerificarAcertoPessoaJuridica, which can move Q_Acerto to another row.
void TF_FaturamentoDetalhe::validaDocumentos() {
  if (Q_Acerto->IsEmpty() || Q_Acerto->FieldByName("SITUACAO")->AsString() == "C") return;
  auto q =
      AbreQuery(kSqlValidacaoAdiantamentos,
                {{"ID_ORDEM_COMPRA_GADO", OrdemCompra()},
                 {"EMPENHO_FUNRURAL", Q_Parametros->FieldByName("EMPENHO_FUNRURAL")->AsVariant()}});
  const double valor = Redonda(2, NumeroCampo(q.get(), "valor"));
  const double utilizado = Redonda(2, NumeroCampo(q.get(), "valor_utilizado"));
  // Applies only when the company demands the discount and the current net value is above zero.
  // Advances of 1000 with 600 deducted leave a balance of 400 and abort; with all 1000 deducted
  // the balance is 0 and the check passes, even if 200 of it was funrural and valor_utilizado is
  // only 800.
  if (NumeroCampo(Q_Parametros, "OBRIGATORIO_DESC_ADIANTAMENTO") == 1 &&
      !(utilizado >= valor && valor <= 0) && Redonda(2, NumeroCampo(Q_Acerto, "VALOR_LIQUIDO")) > 0)
    throw Exception(
        "ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor total dos Adiantamentos no(s) acerto(s) desta Ordem de Compra!");
  // EAbort carries no text because the check has already shown its message. Passing false leaves
  // the user no option to continue with titles below the net value.
  if (!ValidaValorTitulosPagar(false, NumeroCampo(Q_Acerto, "ID_ACERTO"))) throw EAbort();
  if (!VerificarAcertoPessoaJuridica()) throw EAbort();
  ExecutaSQL(kSqlValidaAcerto, {{"p_id_ordem_compra_gado", OrdemCompra()}});
}

}  // namespace vorta
