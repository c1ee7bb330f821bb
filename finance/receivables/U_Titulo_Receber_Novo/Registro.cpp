// What every receivable title runs through, whoever drives the list: the
// defaults of a new title, the checks before one is stored, the relation to
// its note and the working-day due date after, the origin choices when one
// enters edit, the reopening of a title and the relation of the titles made
// for a stand-alone note.
#include <cmath>
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The company's currency index becomes CODIGO_INDICE of a new title. Q_Titulo_ReceberAfterInsert
// leaves the field unset when the company has no row here.
constexpr const char* kSqlIndiceEmpresa = R"sql(
SELECT /*PRG #4049*/ CODIGO_INDICE FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Picks the species with the highest code, which a new title starts with. On an empty table MAX
// gives null, no row comes back and the title opens without a species.
constexpr const char* kSqlMaiorEspecie = R"sql(
SELECT /*PRG #4049*/ CODIGO_ESPECIE, DESCRICAO, SEQUENCIAL_ESPECIE_TITULO
  FROM VORTA_FIN.ESPECIE_TITULO
 WHERE CODIGO_ESPECIE = (SELECT MAX(CODIGO_ESPECIE) FROM VORTA_FIN.ESPECIE_TITULO)
)sql";

constexpr const char* kSqlCifraNacional = R"sql(
SELECT /*PRG #4049*/ I.CIFRA FROM VORTA.CONFIG_VORTA C, VORTA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL
)sql";

// The group type decides whether a commitment may carry a receivable: ConfereContaContabil lets
// only "R" and "I" through.
constexpr const char* kSqlGrupoEmpenho = R"sql(
SELECT /*PRG #4049*/ G.TIPO
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
)sql";

// An inactive cost object, an unknown one and one not linked to the account all count as 0, so the
// caller has one refusal for the three cases.
constexpr const char* kSqlObjetoDaConta = R"sql(
SELECT /*PRG #4049*/ COUNT(*) QTDE
  FROM VORTA_GER.OBJETO_CUSTO O, VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND O.ATIVO = 1
   AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL
)sql";

// The commitment as a financial, active leaf account of the company or of a
// company it is a branch of.
constexpr const char* kSqlContaValida = R"sql(
SELECT /*PRG #4049*/ COUNT(*) QTDE
  FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND C.CONTA = E.CODIGO_EMPENHO
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

// Finds the supplier advance that a title reimburses. A title with no link gives no row, and
// ConfereAdiantamento then has nothing to check.
constexpr const char* kSqlAdiantamento = R"sql(
SELECT /*PRG #4049*/ A.ID_ADIANTAMENTO_FORNECEDOR, AF.SEQUENCIAL_TITULO_PAGAR, AF.VALOR_ADIANTAMENTO,
       AF.DATA_CRIACAO
  FROM VORTA_FIN.ADIANTAMENTO_RESARCIMENTO A, VORTA_FIN.ADIANTAMENTO_FORNECEDOR AF
 WHERE A.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND AF.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR
)sql";

// SUM over no rows is null, hence the NVL. An aggregate without GROUP BY returns exactly one row,
// so the caller reads the first field without testing for an empty result.
constexpr const char* kSqlPagoAdiantamento = R"sql(
SELECT /*PRG #4049*/ NVL(SUM(V.VALOR_PAGO), 0) PAGO FROM VORTA_MAT.VENCIMENTOS_NOTA V
 WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The title being stored is left out because its value is added from the record in memory. Were it
// counted here too, a title stored at 300 and edited to 400 would weigh 700 against the advance
// instead of 400.
constexpr const char* kSqlOutrosRessarcimentos = R"sql(
SELECT /*PRG #4049*/ NVL(SUM(T.VALOR), 0) OUTROS
  FROM VORTA_FIN.ADIANTAMENTO_RESARCIMENTO A, VORTA_FIN.TITULO_RECEBER T
 WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ID_ADIANTAMENTO_FORNECEDOR
   AND A.SEQUENCIAL_TITULO_RECEBER <> :SEQUENCIAL_TITULO_RECEBER
   AND T.SEQUENCIAL_TITULO_RECEBER = A.SEQUENCIAL_TITULO_RECEBER
)sql";

constexpr const char* kSqlDiasEmissao = R"sql(
SELECT /*PRG #4049*/ VALOR_N FROM VORTA_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$dias_emissao_titulo_avulso'
)sql";

// The note's relation row gets the order, or the title is related to the
// note; one block.
constexpr const char* kSqlRelacionaNota = R"sql(
BEGIN
  UPDATE /*PRG #4049*/ VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER
     SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
     AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA;
  IF SQL%NOTFOUND THEN
    INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER
      (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)
    VALUES
      (VORTA_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :SEQUENCIAL_PEDIDO,
       :SEQUENCIAL_NOTA_SAIDA);
  END IF;
END;
)sql";

// The title numbers are read from the CLAUSULA_IN rows whose CHAVE is 33, so those rows must be
// filled before RelacionaTitulosAvulsa runs. The join drops numbers that match no stored title.
constexpr const char* kSqlTitulosAvulsa = R"sql(
SELECT /*PRG #4049*/ T.SEQUENCIAL_TITULO_RECEBER
  FROM VORTA.CLAUSULA_IN C, VORTA_FIN.TITULO_RECEBER T
 WHERE C.CHAVE = 33
   AND T.SEQUENCIAL_TITULO_RECEBER = C.NUMERO
)sql";

constexpr const char* kSqlVencimentoProrrogado = R"sql(
SELECT /*PRG #4049*/ VORTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:CODIGO_EMPRESA, :DATA_VENCIMENTO) VENCIMENTO FROM DUAL
)sql";

// Oracle's UID is the numeric id of the session's database user, not its name; that number is what
// goes into USUARIO_REABERTURA.
constexpr const char* kSqlUid = R"sql(
SELECT /*PRG #4049*/ uid usuario FROM DUAL
)sql";

// The outer join keeps a title that has no species; its CODIGO_ESPECIE then comes back null
// instead of the whole row being lost.
constexpr const char* kSqlTituloReaberto = R"sql(
SELECT /*PRG #4049*/ T.NUMERO_TITULO, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.DATA_VENCIMENTO,
       T.DATA_VENCIMENTO_ORIGINAL, T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO,
       T.ABATIMENTO, T.DESPESAS, T.NUMERO_TITULO_BANCO, T.CODIGO_EMPRESA_ORIGEM, T.CODIGO_REPRESENTANTE,
       T.COMISSAO, T.TERMO_RESPONSABILIDADE, T.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.ESPECIE_TITULO E
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
)sql";

constexpr const char* kSqlInsereInconsistencia = R"sql(
INSERT /*PRG #4049*/ INTO VORTA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)
VALUES (VORTA_FIN.SQ_TITULO_RECEB_INCONSISTENCIA.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :MENSAGEM)
)sql";

// Null reads as 0, so callers treat a missing code and a zero code alike.
double NumeroRegistro(TDataSet& d, const char* nome) {
  return ValorOuZero(d.FieldByName(nome)->Value());
}
// Trimmed, so a field holding only blanks passes the empty() tests as empty.
std::string TextoRegistro(TDataSet& d, const char* nome) {
  return Trim(d.FieldByName(nome)->AsString());
}
// A field the data set does not have is skipped without an error, so the same defaults can be
// written whatever columns the query carries. A new field name must be checked by hand, since a
// wrong one changes nothing and reports nothing.
void Define(TDataSet& d, const char* nome, const Variant& valor) {
  if (TField* f = d.FindField(nome)) f->SetValue(valor);
}

// The attribute promises that control does not come back, so this relies on Recusa raising an
// exception. The checks use it as an exit and have no return after it.
[[noreturn]] void RecusaErro(const std::string& Mensagem) { Recusa(Mensagem, mtError); }

}  // namespace

// Adds one message to the title's list of inconsistencies. It is a plain insert with a fresh
// sequence number, so calling it twice with the same text asks for two rows.
void TF_Titulo_Receber_Novo::InsereInconsistencia(double sequencial_titulo_receber,
                                                  const std::string& msg) {
  ExecutaSQL(kSqlInsereInconsistencia,
             {{"SEQUENCIAL_TITULO_RECEBER", Variant(sequencial_titulo_receber)},
              {"MENSAGEM", Variant(msg)}});
}

// Reads the parameter from the database on each call. A missing row or a null value gives 0, which
// habilitarDataEmissao takes as the feature being off; a fraction is cut, so 2.9 gives 2.
int TF_Titulo_Receber_Novo::DiasEmissaoTituloAvulso() {
  auto q = AbreQuery(kSqlDiasEmissao);
  return q->IsEmpty() ? 0 : static_cast<int>(ValorOuZero(q->Fields(0)->Value()));
}

// The emission date is open only on a title still being inserted, with an origin starting with "D"
// and a day limit above zero. The parameter is tested last, so the query is not run for other
// titles.
bool TF_Titulo_Receber_Novo::habilitarDataEmissao(TDataSet* dataSet) {
  return dataSet->State() == dsInsert &&
         Copy(dataSet->FieldByName("ORIGEM")->AsString(), 1, 1) == "D" &&
         DiasEmissaoTituloAvulso() > 0;
}

// ---- a new title ---------------------------------------------------------------

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(TDataSet& d) {
  // 1.
  Define(d, "CHAVE", Variant(ProximoSequencial("VORTA_FIN.SQ_TITULO_RECEBER")));
  // Both fields must hold the same number: the checks and the note relation take CHAVE from the
  // record and compare it with SEQUENCIAL_TITULO_RECEBER in the tables.
  Define(d, "SEQUENCIAL_TITULO_RECEBER", d.FieldByName("CHAVE")->Value());
  // 2.
  const double escolhida = ValorOuZero(DBLookupComboBox1->KeyValue());
  // The company chosen in the list wins. With no choice, or a choice of 0, the session's company
  // is used, and the currency query below depends on this same value.
  const Variant empresa = escolhida != 0 ? Variant(escolhida) : EmpresaAtual();
  Define(d, "CODIGO_EMPRESA", empresa);
  Define(d, "CODIGO_EMPRESA_LOCAL", empresa);
  // 3.
  if (!NotaFaturada && detalhe_) detalhe_->DBEdit11Exit(nullptr);
  // 4.
  Define(d, "ORIGEM", Variant("D"));
  Define(d, "MANUAL", Variant(1));
  Define(d, "SITUACAO_APROVACAO", Variant("P"));
  Define(d, "DESCRICAO_SITUACAO_APROVACAO", Variant("Pendente"));
  // 5.
  auto indice = AbreQuery(kSqlIndiceEmpresa, {{"CODIGO_EMPRESA", empresa}});
  if (!indice->IsEmpty()) Define(d, "CODIGO_INDICE", indice->Fields(0)->Value());
  // 6.
  Define(d, "DATA_EMISSAO", Variant(Date()));
  // 7.
  auto especie = AbreQuery(kSqlMaiorEspecie);
  if (!especie->IsEmpty()) {
    // Only the code and the description are set here. SEQUENCIAL_ESPECIE_TITULO is looked up from
    // the code when the title is posted, so a species changed by the user before then is still
    // stored correctly.
    Define(d, "CODIGO_ESPECIE", especie->FieldByName("CODIGO_ESPECIE")->Value());
    Define(d, "DESCRICAO_ESPECIE_TITULO", especie->FieldByName("DESCRICAO")->Value());
  }
  // 8.
  Define(d, "VALOR_FECHAMENTO_CAMBIO", Variant(0));
  auto cifra = AbreQuery(kSqlCifraNacional);
  if (!cifra->IsEmpty()) Define(d, "CIFRA_MOEDA_NACIONAL", cifra->Fields(0)->Value());
  // 9.
  Define(d, "NUMERO_TITULO_BANCO", Variant("."));
}

// ---- the checks before a title is stored --------------------------------------

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(TDataSet& d) {
  // While vSelecao is set the post is not a real change of the title, so no check or derived field
  // is run. Q_Titulo_ReceberAfterPost clears the flag, which therefore covers a single post.
  if (vSelecao) return;
  TField* marca = d.FieldByName("check");
  const bool novo = d.State() == dsInsert;
  if (!novo && !marca->IsNull() && marca->AsString() == marca->OldValue().AsString()) return;
  // 1.
  if (novo) Define(d, "MANUAL", Variant(TextoRegistro(d, "ORIGEM") == "D" ? 1 : 0));
  // 2.
  Define(d, "SEQUENCIAL_ESPECIE_TITULO",
         BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE",
                         d.FieldByName("CODIGO_ESPECIE")->Value()));
  // 3.
  if (detalhe_) detalhe_->AbreParametro(d.FieldByName("CODIGO_EMPRESA")->Value());
  // 4.
  if (novo && TextoRegistro(d, "ORIGEM") == "F" && !FaturamentoNotaSaida)
    Recusa("Não é possível incluir títulos com a Origem Faturamento!", mtInformation);
  // 5.
  const Variant cliente = BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                                          d.FieldByName("CODIGO_CLIENTE")->Value());
  // The description comes from the client's name when there is one. A title without a client, or
  // whose client code finds no name, takes the commitment's description; both are cut to 40
  // characters.
  if (!d.FieldByName("CODIGO_CLIENTE")->IsNull() && !cliente.IsNull())
    Define(d, "DESCRICAO_TITULO", Variant(Copy(cliente.AsString(), 1, 40)));
  else
    Define(d, "DESCRICAO_TITULO",
           Variant(Copy(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                                        d.FieldByName("CODIGO_EMPENHO")->Value())
                            .AsString(),
                        1, 40)));
  // 6. to 8.
  ConfereContaContabil(d, novo);
  // 9.
  Define(d, "TIPO_COBRANCA",
         BuscaValorCampo("VORTA_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA",
                         d.FieldByName("ID_ESPECIE_COBRANCA")->Value()));
  // 10.
  if (detalhe_) {
    // The bank account is validated first, then the panel is shown only for a title that has a
    // corresponding account.
    detalhe_->ValidaContaCorrente();
    detalhe_->Panel8->SetVisible(!d.FieldByName("SEQ_CONTA_CORRESPONDENTE")->IsNull());
  }
  // 11.
  ConfereAdiantamento(d);
  // 12.
  ConfereEntidades(d);
  // 13.
  if (habilitarDataEmissao(&d)) {
    // The window includes both ends. With a limit of 5 days and today the 20th, the 15th to the
    // 20th are accepted, and the 14th and the 21st are refused.
    const int dias = DiasEmissaoTituloAvulso();
    const TDateTime hoje = Date();
    const TDateTime primeiro(hoje - dias);
    // The time of day is dropped before comparing; otherwise a title dated today at 14:00 would be
    // later than today's midnight and be refused.
    const double emissao = DateOf(d.FieldByName("DATA_EMISSAO")->AsDateTime());
    if (emissao >= primeiro && emissao <= hoje) {
      // Once a date has been accepted the field is locked on the detail form, so it is not changed
      // after the title is stored.
      if (detalhe_) HabilitaCampo(detalhe_->DBEdit_Emissao, false);
    } else {
      Application().MessageBox("Data de Emissão não permitida!\r Informe uma data entre " +
                                   FormatDateTime("dd/mm/yyyy", primeiro) + " e " +
                                   FormatDateTime("dd/mm/yyyy", hoje),
                               "Atenção", MB_ICONWARNING);
      // The message box has already told the user the reason, so the post is stopped here with
      // Abort and not with a second message.
      Abort();
    }
  }
  // 14.
  if (TextoRegistro(d, "ORIGEM") != "F") {
    // Titles that do not come from invoicing take their creator and creation date as approver and
    // approval date. Each is filled only when still blank, so an approval already recorded is
    // kept.
    if (TextoRegistro(d, "USUARIO_APROVA").empty() && !TextoRegistro(d, "USUARIO_CRIACAO").empty())
      Define(d, "USUARIO_APROVA", d.FieldByName("USUARIO_CRIACAO")->Value());
    if (d.FieldByName("DATA_APROVA")->IsNull() && !d.FieldByName("DATA_CRIACAO")->IsNull())
      Define(d, "DATA_APROVA", d.FieldByName("DATA_CRIACAO")->Value());
  }
}

// Checks the commitment and cost object under either chart of accounts. The group type is tested
// for both; after that the older plan only asks for a mandatory cost object, while the unified
// plan goes on to the account itself. It may also clear CODIGO_OBJETO_CUSTO, so it has to run
// before the record is written.
void TF_Titulo_Receber_Novo::ConfereContaContabil(TDataSet& d, bool novo) {
  const bool unificado = detalhe_ && detalhe_->plano_contas_unificado == 1;
  // 6.
  const std::string tipo =
      AbreQuery(kSqlGrupoEmpenho, {{"CODIGO_EMPENHO", d.FieldByName("CODIGO_EMPENHO")->Value()}})
          ->FieldByName("TIPO")
          ->AsString();
  // The rule is the same under both plans; only the wording changes, as the user sees an
  // accounting account in one and a commitment in the other.
  if (tipo != "R" && tipo != "I")
    RecusaErro(
        unificado
            ? "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
            : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
  // This reads the parameters that Q_Titulo_ReceberBeforePost opened for the title's company in
  // step 3, so that step must come first. Without a detail form or a parameter row the cost object
  // is optional.
  const bool objetoObrigatorio =
      detalhe_ && detalhe_->Q_Parametro->Active() && !detalhe_->Q_Parametro->IsEmpty() &&
      ValorOuZero(detalhe_->Q_Parametro->FieldByName("OBRIGATORIO_OBJETO_CUSTO")->Value()) == 1;
  const bool objetoVazio = d.FieldByName("CODIGO_OBJETO_CUSTO")->IsNull();
  // Past this block unificado is true, which implies that detalhe_ is set; the code below relies
  // on that and does not test the pointer again.
  if (!unificado) {
    // 8.
    if (novo && objetoObrigatorio && objetoVazio) Recusa("Objeto de Custo Obrigatório", mtWarning);
    return;
  }
  // 7.1
  detalhe_->verifica_conta_contabil(d.FieldByName("CODIGO_EMPENHO")->Value());
  // verifica_conta_contabil has to be called before this query is read, as it is what looks up the
  // account of this commitment. With no account found, the cost object rules below are skipped.
  TQuery* conta = detalhe_->Q_ContaContabil;
  const bool temConta = conta->Active() && !conta->IsEmpty();
  // 7.2
  if (temConta && ValorOuZero(conta->FieldByName("possui_objeto_custo")->Value()) >= 1) {
    if (novo && objetoObrigatorio && objetoVazio) Recusa("Objeto de Custo Obrigatório", mtWarning);
    // An empty cost object goes in as 0, so the pair is looked up even for an edited title that
    // left it blank, and a count of zero refuses the title.
    auto q = AbreQuery(
        kSqlObjetoDaConta,
        {{"CODIGO_OBJETO_CUSTO", Variant(NumeroRegistro(d, "CODIGO_OBJETO_CUSTO"))},
         {"CODIGO_CONTA_CONTABIL", conta->FieldByName("codigo_conta_contabil")->Value()}});
    if (ValorOuZero(q->Fields(0)->Value()) == 0)
      RecusaErro(
          "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
  }
  // 7.3
  if (temConta && ValorOuZero(conta->FieldByName("possui_centro_custo")->Value()) == 0 &&
      !objetoVazio)
    Define(d, "CODIGO_OBJETO_CUSTO", Variant());
  // 7.4
  if (!d.FieldByName("CODIGO_EMPENHO")->IsNull()) {
    // The company is bound by name and serves both places in the query, its own accounts and those
    // of a company that lists it as a branch. One matching account is enough.
    auto q =
        AbreQuery(kSqlContaValida, {{"CODIGO_EMPENHO", d.FieldByName("CODIGO_EMPENHO")->Value()},
                                    {"CODIGO_EMPRESA", d.FieldByName("CODIGO_EMPRESA")->Value()}});
    if (ValorOuZero(q->Fields(0)->Value()) == 0)
      RecusaErro(
          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
          "É necessário configurá-la no cadastro de Plano de Contas! ");
  }
}

// Keeps what was paid plus all reimbursements within the supplier advance. With an advance of
// 1000.00, 400.00 paid and 350.00 in other titles, a title of 250.00 brings the sum to 1000.00 and
// passes; 250.01 gives 100001 cents against 100000 and is refused.
void TF_Titulo_Receber_Novo::ConfereAdiantamento(TDataSet& d) {
  auto adiantamento =
      AbreQuery(kSqlAdiantamento, {{"SEQUENCIAL_TITULO_RECEBER", d.FieldByName("CHAVE")->Value()}});
  if (adiantamento->IsEmpty()) return;
  // The advance's id is kept in the member for the duration of the post; Q_Titulo_ReceberAfterPost
  // sets it back to 0.
  id_adiantamento_fornecedor =
      ValorOuZero(adiantamento->FieldByName("ID_ADIANTAMENTO_FORNECEDOR")->Value());
  const double pago = ArredondaBanco(
      2, ValorOuZero(AbreQuery(kSqlPagoAdiantamento,
                               {{"SEQUENCIAL_TITULO_PAGAR",
                                 adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}})
                         ->Fields(0)
                         ->Value()));
  const double outros = ArredondaBanco(
      2, ValorOuZero(AbreQuery(kSqlOutrosRessarcimentos,
                               {{"ID_ADIANTAMENTO_FORNECEDOR", Variant(id_adiantamento_fornecedor)},
                                {"SEQUENCIAL_TITULO_RECEBER", d.FieldByName("CHAVE")->Value()}})
                         ->Fields(0)
                         ->Value()));
  const double total = ArredondaBanco(2, pago + outros);
  const double valor = NumeroRegistro(d, "VALOR");
  const double limite = ValorOuZero(adiantamento->FieldByName("VALOR_ADIANTAMENTO")->Value());
  // Compared in cents: reimbursements that reach the advance exactly pass.
  if (Centavos(total + valor) > Centavos(Arredonda(2, limite))) {
    // The reimbursements in the message include the title being stored, so the two amounts shown
    // add up to the sum that was compared with the advance.
    RecusaErro(
        "Este título pertence a um Adiantamento de Fornecedores do dia " +
        FormatDateTime("dd/mm/yyyy", adiantamento->FieldByName("DATA_CRIACAO")->AsDateTime()) +
        ".A somatória dos ressarcimentos: " + FormatFloat("####0.00", outros + valor) +
        " com valor compensado :" + FormatFloat("####0.00", pago) +
        ", ultrapassa o valor do adiantamento:" + FormatFloat("####0.00", limite) +
        ". Por Favor, verifique!");
  }
}

// Refuses a title whose client, issuer or agent is inactive. The three are tested in table order
// and the first inactive one stops the post, so the user gets one message at a time.
void TF_Titulo_Receber_Novo::ConfereEntidades(TDataSet& d) {
  // Codigo and Nome are fields of the title, while Tabela and Chave say where the code is looked
  // up. They differ for the issuer: CODIGO_CLIENTE_EMITENTE is searched in the client table by
  // CODIGO_CLIENTE.
  struct TEntidade {
    const char* Codigo;
    const char* Nome;
    const char* Tabela;
    const char* Chave;
    const char* Mensagem;
  };
  const TEntidade entidades[] = {
      {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "VORTA_FIN.CLIENTE", "CODIGO_CLIENTE",
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "VORTA_FIN.CLIENTE", "CODIGO_CLIENTE",
       "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "VORTA_FIN.REPRESENTANTE",
       "CODIGO_REPRESENTANTE",
       "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
  };
  for (const TEntidade& e : entidades) {
    // A party counts as filled in only when it has both a nonzero code and a name; otherwise it is
    // optional and skipped.
    if (NumeroRegistro(d, e.Codigo) == 0 || TextoRegistro(d, e.Nome).empty()) continue;
    const Variant id =
        BuscaValorCampo(e.Tabela, "ID_ENTIDADE", e.Chave, d.FieldByName(e.Codigo)->Value());
    // A party without an entity cannot be tested for activity, so the post fails here and a null
    // id does not reach EntidadeAtiva.
    if (id.IsNull()) throw EConvertError("Não foi possível converter o valor nulo da entidade");
    if (EntidadeAtiva(id) != 1) RecusaErro(e.Mensagem);
  }
}

// ---- after a title is stored ----------------------------------------------------

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(TDataSet& d) {
  if (vSelecao) {
    // Cleared before leaving, so the next post goes through the checks and the steps below again.
    vSelecao = false;
    return;
  }
  // 1.
  id_adiantamento_fornecedor = 0;
  // 2. and 3. The title is written at once, for its note's relation to
  // name it, and leaves the cache: the detail's save that posted it would
  // otherwise write it a second time.
  if (NotaFaturada && !avulsa) {
    Q_Titulo_Receber->ApplyUpdates();
    Q_Titulo_Receber->CommitUpdates();
    RelacionaNota(d, vNotaFaturada, vPedidoFaturado);
  } else if (avulsa && vSeqNotaSaida > 0) {
    // A stand-alone note is related here only when its number is known, and without an order.
    // ApplyUpdates must come before the relation, which names a row of the title table.
    Q_Titulo_Receber->ApplyUpdates();
    Q_Titulo_Receber->CommitUpdates();
    RelacionaNota(d, Variant(vSeqNotaSaida), Variant());
  }
  if (detalhe_) {
    // 4.
    if (ValorOuZero(ValorConfiguracao("utiliza_replicacao_dados")) == 1 &&
        !d.FieldByName("CODIGO_EMPRESA")->IsNull()) {
      // With data replication in use, a stored title may no longer change company, so both the
      // field and its search button are locked.
      HabilitaCampo(detalhe_->DBEdit30, false);
      detalhe_->b_empresa->SetEnabled(false);
    }
    // 5.
    detalhe_->old_banco = d.FieldByName("CODIGO_BANCO")->Value();
    detalhe_->old_conta = d.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value();
  }
  // 6.
  ProrrogaVencimento(d);
  // 7.
  vSelecao = false;
}

// The block updates an existing relation row and inserts only when there is none, so the second
// post that ProrrogaVencimento may cause does not leave a second row for the same title and note.
void TF_Titulo_Receber_Novo::RelacionaNota(TDataSet& d, const Variant& Nota,
                                           const Variant& Pedido) {
  ExecutaSQL(kSqlRelacionaNota, {{"SEQUENCIAL_TITULO_RECEBER", d.FieldByName("CHAVE")->Value()},
                                 {"SEQUENCIAL_PEDIDO", Pedido},
                                 {"SEQUENCIAL_NOTA_SAIDA", Nota}});
}

// Moves the due date to the one the database function returns. Posting again brings control back
// here through Q_Titulo_ReceberAfterPost, and the recursion ends when the function returns the
// date it was given: if the 14th moves to the 16th, the second pass asks about the 16th, gets it
// back and stops. DATA_VENCIMENTO_ORIGINAL is not touched.
void TF_Titulo_Receber_Novo::ProrrogaVencimento(TDataSet& d) {
  if (d.FieldByName("DATA_VENCIMENTO")->IsNull()) return;
  auto q = AbreQuery(kSqlVencimentoProrrogado,
                     {{"CODIGO_EMPRESA", d.FieldByName("CODIGO_EMPRESA_LOCAL")->Value()},
                      {"DATA_VENCIMENTO", d.FieldByName("DATA_VENCIMENTO")->Value()}});
  const Variant prorrogado = q->Fields(0)->Value();
  if (prorrogado.IsNull() || DateOf(TDateTime(prorrogado.AsFloat())) ==
                                 DateOf(d.FieldByName("DATA_VENCIMENTO")->AsDateTime()))
    return;
  // A completed post leaves the data set in browse state, where a field cannot be written, so it
  // is put in edit first.
  if (d.State() == dsBrowse) d.Edit();
  d.FieldByName("DATA_VENCIMENTO")->SetValue(prorrogado);
  // The row is posted again with the new date: the checks run once more.
  d.Post();
}

// Narrows the origin choices on a title being edited. Options 2 to 5 are closed for every origin;
// a title from invoicing on a visible detail form also loses 0 and 1, and 6 when the academic
// module is in use. The item counts are tested because the group may have fewer options.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(TDataSet& d) {
  if (!detalhe_) return;
  TDBRadioGroup* origem = detalhe_->RuzaviDBRadioGroup1;
  const bool academico = ValorOuZero(ValorConfiguracao("utiliza_academico")) == 1;
  for (int i = 2; i <= 5 && i < origem->Items.Count(); ++i) origem->SetItemEnabled(i, false);
  if (detalhe_->Showing() && TextoRegistro(d, "ORIGEM") == "F") {
    origem->SetItemEnabled(0, false);
    origem->SetItemEnabled(1, false);
    if (academico && origem->Items.Count() > 6) origem->SetItemEnabled(6, false);
  }
}

// ---- the titles made for a stand-alone note ------------------------------------

void TF_Titulo_Receber_Novo::RelacionaTitulosAvulsa() {
  // vSeqNotaSaida must already hold the note's number, as it is written to each relation. An order
  // number of 0 means no order and is stored as null. Running this again updates the same
  // relations and adds none.
  auto titulos = AbreQuery(kSqlTitulosAvulsa);
  for (titulos->First(); !titulos->Eof(); titulos->Next())
    ExecutaSQL(kSqlRelacionaNota,
               {{"SEQUENCIAL_TITULO_RECEBER", titulos->Fields(0)->Value()},
                {"SEQUENCIAL_PEDIDO", vSeqPedido == 0 ? Variant() : Variant(vSeqPedido)},
                {"SEQUENCIAL_NOTA_SAIDA", Variant(vSeqNotaSaida)}});
}

// ---- reopening a title ------------------------------------------------------------

void TF_Titulo_Receber_Novo::b_reaberturaClick(TObject*) {
  if (Q_Titulo_Receber->IsEmpty()) return;
  const Variant usuario = AbreQuery(kSqlUid)->Fields(0)->Value();
  // The old key must be read before Insert, because from then on the current record is the new
  // title and CHAVE is its own number.
  const Variant anterior = Q_Titulo_Receber->FieldByName("CHAVE")->Value();
  // The values are copied from the stored title, so edits still pending on screen are not carried
  // over.
  auto velho = AbreQuery(kSqlTituloReaberto, {{"SEQUENCIAL_TITULO_RECEBER", anterior}});
  if (velho->IsEmpty()) return;
  TQuery* d = Q_Titulo_Receber;
  // Insert comes before the copies: Q_Titulo_ReceberAfterInsert fills in the new key and the
  // defaults, and the old title's values then replace defaults such as the "." in
  // NUMERO_TITULO_BANCO.
  d->Insert();
  for (const char* campo :
       {"CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "VALOR",
        "MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS", "NUMERO_TITULO_BANCO",
        "CODIGO_EMPRESA_ORIGEM", "CODIGO_REPRESENTANTE", "COMISSAO", "TERMO_RESPONSABILIDADE",
        "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE"})
    Define(*d, campo, velho->FieldByName(campo)->Value());
  // Title "1234" is reopened as "1234-1", and reopening that one gives "1234-1-1".
  Define(*d, "NUMERO_TITULO", Variant(velho->FieldByName("NUMERO_TITULO")->AsString() + "-1"));
  if (!velho->FieldByName("DATA_DESCONTO")->IsNull())
    Define(*d, "DATA_DESCONTO", velho->FieldByName("DATA_DESCONTO")->Value());
  // Ties the new title to the one it replaces; the old row itself is not changed here.
  Define(*d, "SEQUENCIAL_TITULO_ANTERIOR", anterior);
  Define(*d, "DATA_REABERTURA", Variant(Date()));
  Define(*d, "DATA_EMISSAO", Variant(Date()));
  Define(*d, "ORIGEM", Variant("D"));
  Define(*d, "USUARIO_REABERTURA", usuario);
  Define(*d, "CODIGO_EMPRESA", EmpresaAtual());
  // Nothing is posted at this point. The filled record goes to the detail form, and the checks
  // before storing run when it is posted.
  detalhe_->AlteraRegistro(d);
}

}  // namespace vorta
