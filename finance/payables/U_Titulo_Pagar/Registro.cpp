// What every title runs through, whoever drives the list: the defaults of a
// new title, the checks before one is stored, the cost rows and the origin
// choices after, the approval state and due date read again when one enters
// edit, and the change action that opens a title for change or only for
// viewing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "finance/payables/NotaEntradaDoTitulo.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// A null here makes the collection company of a new title fall back to the session's company.
constexpr const char* kSqlEmpresaLocalParametro = R"sql(
SELECT /*PRG #4043*/ CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The species the user may use, "DUP" first, then "TIT", then the others.
constexpr const char* kSqlEspecieDoUsuario = R"sql(
SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO
  FROM VORTA_FIN.ESPECIE_TITULO E, VORTA_FIN.ESPECIE_TITULO_USUARIO U
 WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO
   AND U.USUARIO = :USUARIO
 ORDER BY DECODE(E.CODIGO_ESPECIE, 'DUP', 1, 'TIT', 2, 3), E.CODIGO_ESPECIE
)sql";

// Used by DefineEspecie to fill key, code and description from one row, so the three agree.
constexpr const char* kSqlEspeciePorChave = R"sql(
SELECT /*PRG #4043*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO
  FROM VORTA_FIN.ESPECIE_TITULO
 WHERE SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO
)sql";

// First choice for the species of a title born from an incoming note; kSqlEspeciePadrao is asked
// only when this one gives null.
constexpr const char* kSqlEspecieCategoria = R"sql(
SELECT /*PRG #4043*/ SEQUENCIAL_ESPECIE_TITULO FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

constexpr const char* kSqlEspeciePadrao = R"sql(
SELECT /*PRG #4043*/ SEQUENCIAL_ESPECIE_DEFAULT FROM VORTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The enrolment reaches its company through series and course, so an enrolment of another company
// gives no row and the title is refused.
constexpr const char* kSqlMatricula = R"sql(
SELECT /*PRG #4043*/ M.ID_MATRICULA, M.ID_PESSOA_CONTRATANTE
  FROM VORTA_ACAD.MATRICULA M, VORTA_ACAD.SERIE S, VORTA_ACAD.CURSO C
 WHERE M.ID_MATRICULA = :ID_MATRICULA
   AND S.ID_SERIE = M.ID_SERIE
   AND C.ID_CURSO = S.ID_CURSO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The longest allowed span, in days, between issue and due date. Zero or no row means no limit.
constexpr const char* kSqlPrazoFuturo = R"sql(
SELECT /*PRG #4043*/ DIAS_VENCIMENTO_FUTURO_PAGAR FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlFornecedor = R"sql(
SELECT /*PRG #4043*/ SITUACAO, ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// NVL lets a contract without a supplier serve whichever supplier the title has; a contract with
// one must match it.
constexpr const char* kSqlContrato = R"sql(
SELECT /*PRG #4043*/ C.ID_CONTRATO
  FROM VORTA_FIN.CONTRATO C, VORTA_FIN.TIPO_CONTRATO T
 WHERE T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO
   AND T.TIPO IN ('FO', 'DP', 'CG')
   AND C.ID_CONTRATO = :ID_CONTRATO
   AND NVL(C.CODIGO_FORNECEDOR, :CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR
)sql";

// Rows are matched on the user name in upper case, so callers convert it first, as
// Q_TituloPagarBeforePost does.
constexpr const char* kSqlEspeciePermitida = R"sql(
SELECT /*PRG #4043*/ 1 FROM VORTA_FIN.ESPECIE_TITULO_USUARIO
 WHERE ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO AND USUARIO = :USUARIO
)sql";

constexpr const char* kSqlDescricaoTitulo = R"sql(
SELECT /*PRG #4043*/ SUBSTR(VORTA_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR), 1, 40) FAVORECIDO FROM DUAL
)sql";

// The favoured party's account: the supplier's entity's account whose
// favoured entity is the favoured supplier's.
constexpr const char* kSqlContaFavorecido = R"sql(
SELECT /*PRG #4043*/ MIN(CCE.ID_CONTA_CORRENTE_ENTIDADE) ID_CONTA_CORRENTE_ENTIDADE
  FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE CCE, VORTA_MAT.FORNECEDOR F, VORTA_MAT.FORNECEDOR FV
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND FV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO
   AND CCE.ID_ENTIDADE = F.ID_ENTIDADE
   AND CCE.ID_ENTIDADE_FAVORECIDO = FV.ID_ENTIDADE
)sql";

// Reads what is stored in the table, not what the open record holds. It serves both the refresh on
// entering edit and the check that an approved title keeps its favoured party. SITUACAO is the
// readable form of the approval code.
constexpr const char* kSqlSituacaoGravada = R"sql(
SELECT /*PRG #4043*/ SITUACAO_APROVACAO, CODIGO_FAVORECIDO, DATA_VENCIMENTO,
       DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO
  FROM VORTA_FIN.TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The number of days back from today that a manually entered title's issue date may lie; see
// ValidaDataEmissao.
constexpr const char* kSqlDiasEmissao = R"sql(
SELECT /*PRG #4043*/ VALOR_N FROM VORTA_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$dias_emissao_titulo_avulso'
)sql";

// A non-zero value lets B_AlteraClick open a title for change even when it has an approval or a
// visa.
constexpr const char* kSqlAlteraTituloDaEmpresa = R"sql(
SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

double NumeroRegistro(TDataSet& d, const char* nome) {
  return ValorOuZero(d.FieldByName(nome)->Value());
}

// A date column as its day number (0 when empty): a date is no number to
// ValorOuZero.
double DiaRegistro(TDataSet& d, const char* nome) {
  // The floor drops the time of day, so 45000.75 counts as day 45000 and differences come out in
  // whole days.
  TField* f = d.FieldByName(nome);
  return f->IsNull() ? 0 : std::floor(f->AsFloat());
}

std::string TextoRegistro(TDataSet& d, const char* nome) {
  return Trim(d.FieldByName(nome)->AsString());
}

// A column the dataset lacks is skipped silently, so the same defaults work on queries with fewer
// columns. A misspelt name is skipped just as quietly.
void Define(TDataSet& d, const char* nome, const Variant& valor) {
  if (TField* f = d.FindField(nome)) f->SetValue(valor);
}

// The species of a key, written into the record.
void DefineEspecie(TDataSet& d, const Variant& especie) {
  auto q = AbreQuery(kSqlEspeciePorChave, {{"SEQUENCIAL_ESPECIE_TITULO", especie}});
  // An unknown key leaves the record's present species as it was.
  if (q->IsEmpty()) return;
  Define(d, "SEQUENCIAL_ESPECIE_TITULO", q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
  Define(d, "CODIGO_ESPECIE", q->FieldByName("CODIGO_ESPECIE")->Value());
  Define(d, "DESCRICAO_ESPECIE_TITULO", q->FieldByName("DESCRICAO")->Value());
}

}  // namespace

// Amounts show two decimals and exchange rates four. Q_TituloPagarAfterInsert later copies the
// format of VALOR to other fields, so it relies on this having run.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(TDataSet& DataSet) {
  for (const char* campo :
       {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
        "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
        "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO",
        "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.00";
  for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.0000";
}

// The order of the steps matters: general defaults come first, then the data of an incoming note
// overwrites company, supplier, origin, amount and species. A default moved below the note step
// would undo what the note supplied.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(TDataSet& d) {
  // 1.
  Define(d, "SEQUENCIAL_TITULO_PAGAR", Variant(ProximoSequencial("VORTA_FIN.SQ_TITULO_PAGAR")));
  // 2.
  Variant empresa = Variant();
  // The company chosen in the list wins; a closed or empty list, or company code 0, falls back to
  // the session's company.
  if (Q_Empresa->Active() && !Q_Empresa->IsEmpty() &&
      ValorOuZero(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()) != 0)
    empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value();
  else
    empresa = EmpresaAtual();
  Define(d, "CODIGO_EMPRESA", empresa);
  Define(d, "RAZAO_SOCIAL_EMPRESA",
         BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", empresa));
  // 3.
  Variant local = AbreQuery(kSqlEmpresaLocalParametro, {{"CODIGO_EMPRESA", EmpresaAtual()}})
                      ->Fields(0)
                      ->Value();
  // The parameter is read for the session's company, not for the one chosen in the list, and the
  // fallback is the same session company.
  if (local.IsNull()) local = EmpresaAtual();
  Define(d, "CODIGO_EMPRESA_LOCAL", local);
  Define(d, "RAZAO_SOCIAL_LOCAL",
         BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", local));
  // 4.
  Define(d, "CODIGO_USUARIO", Variant(CodigoUsuario()));
  // "D" is the origin that habilitarDataEmissao looks for; a title taken from an incoming note
  // changes it to "M" below.
  Define(d, "ORIGEM", Variant("D"));
  Define(d, "USUARIO_CRIACAO", Variant(UsuarioAtual()));
  Define(d, "MODALIDADE_PAGAMENTO", Variant("00"));
  // 5.
  for (const char* campo :
       {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
        "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
        "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
    Define(d, campo, Variant(0));
  // These two go together: AjustaTipoDesconto derives TIPO_DESCONTO from the "%" in
  // DESC_TIPO_DESCONTO on each post, so a change to one default needs the other.
  Define(d, "TIPO_DESCONTO", Variant("P"));
  Define(d, "DESC_TIPO_DESCONTO", Variant("%"));
  // "N" is the pending state, which kSqlSituacaoGravada shows as "Pendente".
  Define(d, "SITUACAO_APROVACAO", Variant("N"));
  // 6.
  auto especie =
      AbreQuery(kSqlEspecieDoUsuario, {{"USUARIO", Variant(UpperCase(Trim(UsuarioAtual())))}});
  // A user with no species of their own starts with key 0. Otherwise the first row is taken, so
  // "DUP" is proposed before "TIT" when the user has both.
  if (especie->IsEmpty()) {
    Define(d, "SEQUENCIAL_ESPECIE_TITULO", Variant(0));
    Define(d, "CODIGO_ESPECIE", Variant(""));
  } else {
    Define(d, "SEQUENCIAL_ESPECIE_TITULO",
           especie->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
    Define(d, "CODIGO_ESPECIE", especie->FieldByName("CODIGO_ESPECIE")->Value());
    Define(d, "DESCRICAO_ESPECIE_TITULO", especie->FieldByName("DESCRICAO")->Value());
  }
  // 7.
  const Variant indice = BuscaValorCampo("VORTA_FIS.EMPRESA", "CODIGO_INDICE", "CODIGO_EMPRESA",
                                         d.FieldByName("CODIGO_EMPRESA")->Value());
  Define(d, "CODIGO_INDICE", indice);
  Define(d, "DESCRICAO_INDICE",
         BuscaValorCampo("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", indice));
  const std::string formato = d.FieldByName("VALOR")->DisplayFormat;
  for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
    d.FieldByName(campo)->DisplayFormat = formato;
  // 8. The earlier screen first, so that the current one's note wins.
  for (TNotaEntradaDoTitulo* tela : {NotaEntradaDetalheAnterior, NotaEntradaDetalhe}) {
    // Either screen may be absent or have no note; it is then passed over and the defaults above
    // stand.
    if (!tela || !tela->NotaDoTitulo()) continue;
    TDataSet& n = *tela->NotaDoTitulo();
    Define(d, "SEQUENCIAL_NOTA_ENTRADA", n.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    Define(d, "CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value());
    const Variant fornecedor = n.FieldByName("CODIGO_FORNECEDOR")->Value();
    // A note whose supplier code is null or zero takes its client code instead.
    Define(d, "CODIGO_FORNECEDOR",
           ValorOuZero(fornecedor) != 0 ? fornecedor : n.FieldByName("CODIGO_CLIENTE")->Value());
    Define(d, "ORIGEM", Variant("M"));
    Define(d, "VALOR", n.FieldByName("VALOR_TOTAL")->Value());
    // The note's number, as text, becomes both the title number and the bank's title number.
    const Variant numeroNota = Variant(n.FieldByName("NOTA_ENTRADA")->AsString());
    Define(d, "NUMERO_TITULO", numeroNota);
    Define(d, "NUMERO_TITULO_BANCO", numeroNota);
    Variant especieNota =
        AbreQuery(kSqlEspecieCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                          n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})
            ->Fields(0)
            ->Value();
    // The species is sought in three steps: the note's category, then the default of the note's
    // company, then the species code written on the note.
    if (especieNota.IsNull()) {
      auto padrao = AbreQuery(kSqlEspeciePadrao,
                              {{"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value()}});
      if (!padrao->IsEmpty()) especieNota = padrao->Fields(0)->Value();
    }
    if (!especieNota.IsNull()) {
      DefineEspecie(d, especieNota);
    } else {
      Define(d, "SEQUENCIAL_ESPECIE_TITULO",
             BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                             "CODIGO_ESPECIE", n.FieldByName("ESPECIE")->Value()));
    }
    // The name has to be filled here because Q_TituloPagarBeforePost refuses a title whose
    // RAZAO_SOCIAL_FORNECEDOR is empty.
    Define(d, "RAZAO_SOCIAL_FORNECEDOR",
           BuscaValorCampo("VORTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                           d.FieldByName("CODIGO_FORNECEDOR")->Value()));
  }
  // 9. The workstation's day; an incoming note sets its own entry date after.
  Define(d, "DATA_EMISSAO", Variant(Date()));
}

// Runs for inserts and edits alike, and each Recusa has to end the post: the steps after it count
// on the condition it tested. Some steps also write fields that later ones read, so the species
// key is looked up from its code before the user's right to that species is checked.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(TDataSet& d) {
  // Null when no detail form is attached. The checks on the title itself still run, but there is
  // no control to send the focus to, and the due date limit that depends on the cost rows is
  // skipped.
  TF_Titulo_Pagar_Detalhe* detalhe = detalhe_;
  // 1.
  if (TextoRegistro(d, "MODALIDADE_PAGAMENTO").empty())
    Define(d, "MODALIDADE_PAGAMENTO", Variant("00"));
  // A title is never stored without its due date, whether or not the focus
  // ever passed through the due date's edit.
  if (d.FieldByName("DATA_VENCIMENTO")->IsNull())
    Recusa("Atenção! Informe a data de vencimento! ", mtInformation,
           detalhe ? detalhe->DBEdit_Vencimento : nullptr);
  // 2.
  if (TextoRegistro(d, "RAZAO_SOCIAL_FORNECEDOR").empty())
    Recusa("Fornecedor inexistente ou inativo!", mtError);
  // 3.
  Define(d, "SEQUENCIAL_ESPECIE_TITULO",
         BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE",
                         d.FieldByName("CODIGO_ESPECIE")->Value()));
  // 4.
  Define(d, "FAVORECIDO",
         AbreQuery(kSqlDescricaoTitulo,
                   {{"SEQUENCIAL_TITULO_PAGAR", d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}})
             ->Fields(0)
             ->Value());
  // 5. A document that is no enrolment number raises the conversion error.
  if (TextoRegistro(d, "ORIGEM") == "C") {
    const int matricula = StrToInt(TextoRegistro(d, "DOCUMENTO"));
    auto q =
        AbreQuery(kSqlMatricula, {{"ID_MATRICULA", Variant(matricula)},
                                  {"CODIGO_EMPRESA", d.FieldByName("CODIGO_EMPRESA")->Value()}});
    // An enrolment without a contracting person is refused with the same message as one from
    // another company.
    if (q->IsEmpty() || q->FieldByName("ID_PESSOA_CONTRATANTE")->IsNull())
      Recusa("A matrícula informada não pertence a mesma empresa do título!", mtError);
  }
  // 6.
  if (detalhe && detalhe->Q_Custo_Titulo_Pagar->Active() &&
      !detalhe->Q_Custo_Titulo_Pagar->IsEmpty()) {
    // The limit is taken from the collection company, not the title's own, and applies only when
    // the detail form has cost rows open.
    auto q = AbreQuery(kSqlPrazoFuturo,
                       {{"CODIGO_EMPRESA", d.FieldByName("CODIGO_EMPRESA_LOCAL")->Value()}});
    const double limite = q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
    const double dias = DiaRegistro(d, "DATA_VENCIMENTO") - DiaRegistro(d, "DATA_EMISSAO");
    // With a limit of 90, a title issued on day 45000 may fall due up to day 45090; day 45091 is
    // refused.
    if (limite > 0 && dias > limite)
      Recusa("Data vencimento maior que " + FormatFloat("0", limite) + " dias!", mtInformation);
  }
  // 7.
  auto fornecedor = AbreQuery(kSqlFornecedor,
                              {{"CODIGO_FORNECEDOR", d.FieldByName("CODIGO_FORNECEDOR")->Value()}});
  // A supplier without an entity passes on its own status alone; with one, the entity must be
  // active too.
  if (!fornecedor->IsEmpty()) {
    if (fornecedor->FieldByName("SITUACAO")->AsString() == "I")
      Recusa("ATENÇÃO: Este fornecedor está inativo !", mtError);
    const Variant entidade = fornecedor->FieldByName("ID_ENTIDADE")->Value();
    if (!entidade.IsNull() && EntidadeAtiva(entidade) == 0)
      Recusa(
          "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
          mtError);
  }
  // 8.
  if (TextoRegistro(d, "ORIGEM") == "T" && NumeroRegistro(d, "CONTRATO_CAMBIO") == 0 &&
      NumeroRegistro(d, "ID_CONTRATO_CAMBIO") == 0) {
    // Reached only by titles of origin "T" with neither exchange contract field filled. The
    // missing contract is caught first, so the query below runs with a real key.
    if (NumeroRegistro(d, "ID_CONTRATO") == 0) Recusa("É necessário informar o contrato !");
    if (AbreQuery(kSqlContrato,
                  {{"ID_CONTRATO", d.FieldByName("ID_CONTRATO")->Value()},
                   {"CODIGO_FORNECEDOR", d.FieldByName("CODIGO_FORNECEDOR")->Value()}})
            ->IsEmpty())
      Recusa("Este contrato não pertence a este fornecedor !");
  }
  // 9. The rebate is what the rebate occurrences say, whatever was typed.
  Q_Ocorrencias->Close();
  Q_Ocorrencias->ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_Ocorrencias->Open();
  // No occurrences, or a null total, store a rebate of 0.
  Define(d, "ABATIMENTO", Variant(ValorOuZero(Q_Ocorrencias->Fields(0)->Value())));
  Q_Ocorrencias->Close();
  // 10.
  for (const auto& [campo, mensagem] :
       {std::pair<const char*, const char*>{"CODIGO_EMPRESA",
                                            "Empresa não permitida para este usuário! "},
        {"CODIGO_EMPRESA_LOCAL", "Local de Cobrança não permitido para este usuário! "}}) {
    // One query serves both company fields, so it is closed before each new value. The result is
    // kept in a variable and the query closed before the refusal, which would otherwise leave it
    // open.
    Q_ValidaEmpresa->Close();
    Q_ValidaEmpresa->ParamByName("CODIGO_EMPRESA").SetValue(d.FieldByName(campo)->Value());
    Q_ValidaEmpresa->Open();
    const bool vazio = Q_ValidaEmpresa->IsEmpty();
    Q_ValidaEmpresa->Close();
    if (vazio) Recusa(mensagem, mtError);
  }
  // 11.
  if (NumeroRegistro(d, "DESCONTO") != 0 && d.FieldByName("DATA_DESCONTO")->IsNull())
    Recusa(
        "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!",
        mtError, detalhe ? detalhe->DBEdit_DataDesconto : nullptr);
  // 12.
  if (AbreQuery(kSqlEspeciePermitida,
                {{"ID_ESPECIE_TITULO", d.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value()},
                 {"USUARIO", Variant(UpperCase(Trim(UsuarioAtual())))}})
          ->IsEmpty())
    Recusa("Espécie de título não permitida para o usuário! Por favor, verifique!", mtError,
           detalhe ? detalhe->DBEdit3 : nullptr);
  // 13.
  AjustaTipoDesconto();
  // 14.
  if (!ValidaDataEmissao()) Abort();
  // 15.
  const double favorecido = NumeroRegistro(d, "CODIGO_FAVORECIDO");
  // Null, zero and negative codes all mean no favoured party, and the account then has to go as
  // well.
  if (favorecido <= 0) {
    d.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
  } else {
    // MIN returns one row even when nothing matches, so a party without a registered account sets
    // the field to null instead of keeping the account of the previous one.
    Define(d, "ID_CONTA_CORRENTE_ENTIDADE",
           AbreQuery(kSqlContaFavorecido,
                     {{"CODIGO_FORNECEDOR", d.FieldByName("CODIGO_FORNECEDOR")->Value()},
                      {"CODIGO_FAVORECIDO", d.FieldByName("CODIGO_FAVORECIDO")->Value()}})
               ->Fields(0)
               ->Value());
  }
  // 16. Setting, changing and removing the favoured party all count.
  if (d.State() == dsEdit) {
    // Both sides are raised to at least 0, so going from null to 0 or from 0 to -1 is no change,
    // while 0 to 57, 57 to 80 and 57 to 0 are. Inserts have no earlier value and are not compared.
    const double antes = std::max(0.0, ValorOuZero(d.FieldByName("CODIGO_FAVORECIDO")->OldValue()));
    if (antes != std::max(0.0, favorecido)) {
      // The state is read from the table because another user may have approved the title since
      // this record was loaded.
      auto gravado = AbreQuery(
          kSqlSituacaoGravada,
          {{"SEQUENCIAL_TITULO_PAGAR", d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
      if (!gravado->IsEmpty() && gravado->FieldByName("SITUACAO_APROVACAO")->AsString() == "A")
        Recusa(
            "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!",
            mtError);
    }
  }
}

// Everything here acts on the detail form, so a post made without one ends at once. The cost rows
// are generated only now, when the title they belong to has been posted.
void TF_Titulo_Pagar::Q_TituloPagarAfterPost(TDataSet& d) {
  TF_Titulo_Pagar_Detalhe* detalhe = detalhe_;
  if (!detalhe) return;
  // 1.
  detalhe->GeraCustoTituloPagar();
  // 2.
  if (ValorOuZero(ValorConfiguracao("utiliza_replicacao_dados")) == 1 &&
      !d.FieldByName("CODIGO_EMPRESA")->IsNull()) {
    // Where data replication is configured, the company of a stored title is locked: both the edit
    // and its lookup button are shut.
    detalhe->DBEdit1->ReadOnly = true;
    detalhe->DBEdit1->Color = clBtnFace;
    detalhe->b_Empresa->SetEnabled(false);
  }
  // 3.
  RestringeOrigens();
}

// Called after a post and on entering edit, since the origin of the current title decides which
// choices stay open. It does nothing without the detail form.
void TF_Titulo_Pagar::RestringeOrigens() {
  TF_Titulo_Pagar_Detalhe* detalhe = detalhe_;
  if (!detalhe) return;
  TDBRadioGroup* origens = detalhe->RG_Origem;
  const bool academico = ValorOuZero(ValorConfiguracao("utiliza_academico")) == 1;
  const std::vector<std::string> itens = OrigensDoTitulo(academico);
  // Positions are looked up by origin code because the list is built from the academic setting, so
  // a fixed index could point at another item. The list must keep the order of the radio group's
  // items.
  auto posicao = [&itens](const char* origem) {
    for (size_t i = 0; i < itens.size(); ++i)
      if (itens[i] == origem) return static_cast<int>(i);
    return -1;
  };
  // A title that already has origin "O" cannot be moved to another one, so the whole group is
  // shut. For other titles the group stays as it is and single items are shut.
  if (TextoRegistro(*Q_TituloPagar, "ORIGEM") == "O") {
    origens->SetEnabled(false);
  } else {
    // The academic item exists only where the configuration asks for it.
    if (academico) origens->SetItemEnabled(posicao("O"), false);
  }
  if (!academico) origens->SetItemEnabled(posicao("O"), false);
  if (academico) origens->SetItemEnabled(posicao("L"), false);
  // Origin "A" can be picked only while the detail form's advance flag is set.
  origens->SetItemEnabled(posicao("A"), detalhe->AdiantamentoFornecedorDetalhe);
  detalhe->desabilita_origem_avulso();
}

// Brings the record up to date before the user changes it: the approval state and due date come
// from the table, as the list may have been opened some time ago.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(TDataSet& d) {
  d.FieldByName("VALOR_LIQUIDO")->DisplayFormat = "##,###,##0.00";
  RestringeOrigens();
  auto gravado =
      AbreQuery(kSqlSituacaoGravada,
                {{"SEQUENCIAL_TITULO_PAGAR", d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
  // With no stored row there is nothing to compare, and the record keeps the values it has.
  if (gravado->IsEmpty()) return;
  // An approval recorded meanwhile by another user is seen; the values
  // written only when they differ keep an untouched record unchanged.
  auto acompanha = [&d, &gravado](const char* campo, const char* gravadoCampo) {
    const Variant v = gravado->FieldByName(gravadoCampo)->Value();
    if (d.FieldByName(campo)->Value() != v) d.FieldByName(campo)->SetValue(v);
  };
  // Code and label come from the same stored row, so an approval made elsewhere changes "N" to "A"
  // and "Pendente" to "Aprovado" together.
  acompanha("SITUACAO_APROVACAO", "SITUACAO_APROVACAO");
  acompanha("SITUACAO", "SITUACAO");
  acompanha("DATA_VENCIMENTO", "DATA_VENCIMENTO");
}

// The description is what counts: "%" gives "P", and any other content, an empty one included,
// gives "V".
void TF_Titulo_Pagar::AjustaTipoDesconto() {
  Define(*Q_TituloPagar, "TIPO_DESCONTO",
         Variant(TextoRegistro(*Q_TituloPagar, "DESC_TIPO_DESCONTO") == "%" ? "P" : "V"));
}

// No row or a null value gives 0, which turns the issue date rule off in habilitarDataEmissao. The
// value is narrowed to 16 bits, so the parameter has to stay within 32767.
int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
  auto q = AbreQuery(kSqlDiasEmissao);
  if (q->IsEmpty() || q->Fields(0)->IsNull()) return 0;
  return static_cast<int16_t>(q->Fields(0)->AsInteger());
}

// True only while a title of origin "D" is being inserted and the parameter allows at least one
// day. A null dataset gives false, and an existing title keeps its issue date outside this rule.
bool TF_Titulo_Pagar::habilitarDataEmissao(TDataSet* DataSet) {
  return DataSet && DataSet->State() == dsInsert && TextoRegistro(*DataSet, "ORIGEM") == "D" &&
         DiasEmissaoTituloAvulso() > 0;
}

// Returns true when the rule does not apply. On false the user has already seen the message, so
// Q_TituloPagarBeforePost only calls Abort to stop the post.
bool TF_Titulo_Pagar::ValidaDataEmissao() {
  if (!habilitarDataEmissao(Q_TituloPagar)) return true;
  const double hoje = Date().Value;
  const int dias = DiasEmissaoTituloAvulso();
  const double emissao = DiaRegistro(*Q_TituloPagar, "DATA_EMISSAO");
  // Both ends are included: with 5 days and today as day 45000, issue dates 44995 to 45000 pass,
  // while 44994 and 45001 are refused. An empty date counts as day 0 and so falls before the
  // range.
  if (hoje - dias <= emissao && emissao <= hoje) {
    // Once accepted, the date is closed to further typing in the detail form, if there is one.
    if (detalhe_) {
      detalhe_->DBEdit_Emissao->SetEnabled(false);
      detalhe_->DBEdit_Emissao->Color = clBtnFace;
    }
    return true;
  }
  Application().MessageBox("Data de Emissão não permitida!\r Informe uma data entre " +
                               DateToStr(TDateTime(hoje - dias)) + " e " +
                               DateToStr(TDateTime(hoje)),
                           "Atenção", MB_ICONWARNING | MB_OK);
  return false;
}

// Log is taken by reference and emptied once handed over, so the caller's text is used up and
// cannot be recorded a second time by mistake.
void TF_Titulo_Pagar::Registra_Log_Vorta(std::string& Log, const std::string& Acao,
                                         const std::string& NomeForm) {
  GravaLogAuditoria(Log, Acao, NomeForm);
  Log.clear();
}

// Describes the current row of the list, so the query must be open and on the title in question.
// Amounts go through NumeroRegistro, which shows an empty one as zero.
std::string TF_Titulo_Pagar::TextoLog() const {
  TQuery* t = Q_TituloPagar;
  return "Chave: " + t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() +
         "; Emissao: " + t->FieldByName("DATA_EMISSAO")->AsString() +
         "; Vencimento: " + t->FieldByName("DATA_VENCIMENTO")->AsString() +
         "; Valor: " + FormatFloat("###,###,##0.00", NumeroRegistro(*t, "VALOR")) +
         "; Baixa: " + t->FieldByName("DATA_BAIXA")->AsString() +
         "; Valor Pago: " + FormatFloat("###,###,##0.00", NumeroRegistro(*t, "VALOR_PAGO")) +
         "; Local de cobrança: " + t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsString();
}

void TF_Titulo_Pagar::B_AlteraClick(TObject*) {
  TQuery* t = Q_TituloPagar;
  if (!t->Active() || t->IsEmpty() || !detalhe_) return;
  // The entry is made before the form opens, so it holds the values as they stood before the
  // change. It is also written when the title turns out to open only for viewing.
  Log_Vorta = TextoLog();
  Registra_Log_Vorta(Log_Vorta, "Alteração", "TF_Titulo_Pagar");
  // Kept from the start, so the totals below are for the title the user picked even if the list's
  // current row has changed by then.
  const Variant chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  auto altera = AbreQuery(kSqlAlteraTituloDaEmpresa,
                          {{"CODIGO_EMPRESA", t->FieldByName("CODIGO_EMPRESA")->Value()}});
  const bool empresaPermite = !altera->IsEmpty() && ValorOuZero(altera->Fields(0)->Value()) != 0;
  // A title with neither approval nor visa is open for change; one with either needs the company's
  // permission. AtivaOuDesativa is set before the form is shown, so the form can tell the two
  // cases apart.
  if ((NumeroRegistro(*t, "EXISTE_APROVACAO") == 0 && NumeroRegistro(*t, "EXISTE_VISTO") == 0) ||
      empresaPermite) {
    detalhe_->AtivaOuDesativa = true;
    detalhe_->b_parcela->SetEnabled(false);
    detalhe_->AlteraRegistro(t);
  } else {
    detalhe_->AtivaOuDesativa = false;
    // The viewing path does not go through AlteraRegistro, so the form is given its table here
    // before it is shown.
    detalhe_->MainTable = t;
    detalhe_->ShowModal();
  }
  detalhe_->Q_Total->Close();
  detalhe_->Q_Total->ParamByName("Chave").SetValue(chave);
  detalhe_->Q_Total->Open();
}

void TF_Titulo_Pagar::B_ExcluiClick(TObject*) {
  TQuery* t = Q_TituloPagar;
  if (!t->Active() || t->IsEmpty() || !detalhe_) return;
  const std::string origem = TextoRegistro(*t, "ORIGEM");
  // Titles of these four origins are deleted from the screens that create them, and v_origem set
  // to "O" lifts the ban for all four. Titles of other origins, such as "D" or "C", go straight on
  // to the detail form's deletion.
  if (v_origem != "O" && (origem == "M" || origem == "T" || origem == "A" || origem == "O"))
    Recusa(
        "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!");
  detalhe_->ExcluiRegistro(t);
}

}  // namespace vorta
