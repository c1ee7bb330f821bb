// Showing the advance form, and what its fields do as the clerk fills them:
// the kind proposes the rancher's account for it (and the purchase's ICMS),
// the codes find their names, and the searches fill what they find.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraContaFavorecido.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The rancher's account kept for a kind of advance.
const char* const kSqlContaDoTipo = R"sql(
SELECT /*PRG# 3357*/ NOME, CODIGO_BANCO, AGENCIA, CONTA
  FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND TIPO = :TIPO
 ORDER BY ID_CONTA_CORRENTE_ENTIDADE
)sql";

// Selecting from DUAL gives exactly one row, so DBComboBoxTipoExit reads VALOR without testing for
// an empty result. If the package function returns null, that null is what reaches the Valor
// field.
const char* const kSqlIcmsDaOrdem = R"sql(
SELECT /*PRG# 3357*/ VORTA_PEC.PKG_ADIANTAMENTO_COMPRA_GADO.VALOR_ADIANTAMENTO_ICMS(:ORDEM) VALOR
  FROM DUAL
)sql";

// The leaf ledger accounts of the order's company, or of the company it is a
// branch of, that are active financial cost accounts.
const char* const kSqlContasContabeis = R"sql(
SELECT /*PRG# 3357*/ E.DESCRICAO "Descrição", C.CONTA "Código Conta Contábil"
  FROM VORTA_FIS.CONTA_CONTABIL C, VORTA_GER.EMPENHO E
 WHERE VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND E.CODIGO_EMPENHO = C.CONTA
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
)sql";

// The active financial cost accounts the user's cost objects reach in the
// order's company.
const char* const kSqlEmpenhosDoUsuario = R"sql(
SELECT /*PRG# 3357*/ DISTINCT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código Empenho"
  FROM VORTA_GER.EMPENHO E, VORTA_GER.EMPENHO_CONTA EC, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF,
       VORTA_RH.FUNCIONARIO FU
 WHERE E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO
   AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
   AND OCF.CODIGO_FUNCIONARIO = FU.CODIGO_FUNCIONARIO
   AND FU.USERNAME = USER
)sql";

// Has no filter and no parameters, so it lists every row of the company table. The code is the
// first column here and the second in the two account searches above; the second argument passed
// to Open follows that, 1 for this query and 2 for those. Reordering the columns means changing
// that argument too.
const char* const kSqlEmpresas = R"sql(
SELECT /*PRG# 3357*/ CODIGO_EMPRESA "Código", RAZAO_SOCIAL "Razão Social"
  FROM VORTA_FIS.EMPRESA
)sql";

constexpr int kContendo = 3;

// Both overloads read null as empty text, so the comparisons below treat a null field and an empty
// one as equal.
std::string Texto(TField* f) { return f->IsNull() ? std::string() : f->AsString(); }
std::string Texto(const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

}  // namespace

// The row must already be in insert or edit state when the form is shown, because that state alone
// decides what is locked and whether the receipt can be printed.
void TF_OrdemCompraAdiantamento::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TQuery* adiantamento = Adiantamento();
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // The same form is shown again and again, so the list is closed and reopened at each show. The
  // user parameter has to be set between the two for the new rows to follow it.
  Q_EspecieTitulo->Close();
  Q_EspecieTitulo->ParamByName("USUARIO").SetAsString(UpperCase(TiraEspacos(UsuarioAtual())));
  Q_EspecieTitulo->Open();
  // The paying company is the title's: once the advance exists it stays.
  const bool alterando = adiantamento->State() == dsEdit;
  // Done after the species list is open, so the lookup has rows to match the key against.
  if (alterando)
    DBLookupEspecieTitulo->SetKeyValue(
        adiantamento->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
  DBEdit7->SetEnabled(!alterando);
  DBEdit7->Color = alterando ? clMenu : clWhite;
  SpeedButton2->SetEnabled(!alterando);
  B_Imprimir->SetEnabled(alterando);
  // Read again at each show and kept in the member, because SpeedButton1Click later picks its
  // search by it: 1 searches the ledger accounts, any other value the user's cost accounts.
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  lblEmpenho->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
  // Called by hand so that the caption and the mask fit the row being shown before the clerk
  // touches the radio group.
  rdgTipoFavorecidoClick(rdgTipoFavorecido);
}

// Index 0 gives "CNPJ" and the "J" mask, index 1 gives "CPF" and the "F" mask. Any other index,
// such as -1 when nothing is chosen, returns early and leaves both as they are. The mask is set on
// the dataset's field, not on the edit.
void TF_OrdemCompraAdiantamento::rdgTipoFavorecidoClick(TObject*) {
  const int escolha = rdgTipoFavorecido->ItemIndex();
  if (escolha != 0 && escolha != 1) return;
  Label14->Caption = escolha == 0 ? "CNPJ" : "CPF";
  Adiantamento()->FieldByName("CNPJ_CPF_FAVORECIDO")->EditMask =
      MascaraCnpjCpf(escolha == 0 ? "J" : "F");
}

// Runs every time the clerk leaves the kind, so both proposals first test for blanks: the account
// needs an untyped payee with no bank details, the ICMS amount needs a null Valor. The two are
// independent, and one exit can apply both.
void TF_OrdemCompraAdiantamento::DBComboBoxTipoExit(TObject*) {
  TQuery* a = Adiantamento();
  auto campo = [a](const char* nome) { return a->FieldByName(nome); };
  const std::string tipo = Texto(campo("Tipo"));
  // A payee still untyped takes the account the rancher keeps for the kind.
  // A new advance names the rancher already: that name is no payee typed.
  const std::string favorecido = Texto(campo("Favorecido"));
  const bool semFavorecido =
      favorecido.empty() || favorecido == Texto(Ordem()->FieldByName("Pecuarista"));
  // All the conditions must hold together. A branch typed alone, for example, is enough to keep
  // the stored account out.
  if (semFavorecido && campo("Banco")->IsNull() && Texto(campo("Agência")).empty() &&
      Texto(campo("Conta Corrente")).empty()) {
    auto conta =
        AbreQuery(kSqlContaDoTipo,
                  {{"ID_ENTIDADE", Ordem()->FieldByName("ID_ENTIDADE_PROPRIETARIO")->Value()},
                   {"TIPO", Variant(tipo)}});
    // Only the first row is used, which the query's ORDER BY makes the account with the lowest
    // ID_CONTA_CORRENTE_ENTIDADE when several share the kind. With no row, the payee fields stay
    // untouched.
    if (!conta->IsEmpty()) {
      EditaAdiantamento();
      campo("Favorecido")->SetValue(conta->FieldByName("NOME")->Value());
      campo("Banco")->SetValue(conta->FieldByName("CODIGO_BANCO")->Value());
      campo("Nome Banco")
          ->SetValue(BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO",
                                     conta->FieldByName("CODIGO_BANCO")->Value()));
      campo("Agência")->SetValue(conta->FieldByName("AGENCIA")->Value());
      campo("Conta Corrente")->SetValue(conta->FieldByName("CONTA")->Value());
    }
  }
  // Only a null amount is filled. A Valor of 0 counts as typed and is kept, and so is the account
  // code, since both are written in this block.
  if (tipo == "ICMS COMPRA" && campo("Valor")->IsNull()) {
    auto icms = AbreQuery(kSqlIcmsDaOrdem,
                          {{"ORDEM", Ordem()->FieldByName("Número Ordem Compra")->Value()}});
    EditaAdiantamento();
    campo("Valor")->SetValue(icms->FieldByName("VALOR")->Value());
    campo("CODIGO_EMPENHO")
        ->SetValue(Detalhe()->Q_Parametros->FieldByName("EMPENHO_ADIANTAMENTO_ICMS")->Value());
    // Assigning a field from code does not fire the edit's exit event, so the handler is called
    // directly to bring DESCRICAO_EMPENHO in line with the new code.
    DBEdit6Exit(DBEdit6);
  }
}

void TF_OrdemCompraAdiantamento::DBEdit3Exit(TObject*) {
  TField* banco = Adiantamento()->FieldByName("Banco");
  if (banco->IsNull() || ValorOuZero(banco->Value()) == 0) {
    MessageDlg("Este Banco não existe!", mtError, {mbOK}, 0);
    return;
  }
  // Reached only with a code that is neither null nor zero; the return above leaves the row
  // unedited.
  EditaAdiantamento();
  Adiantamento()
      ->FieldByName("Nome Banco")
      ->SetValue(Variant(
          Texto(BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco->Value()))));
}

// Works out the description first and writes only when it differs. A null code gives empty text,
// so clearing the code also clears the old description.
void TF_OrdemCompraAdiantamento::DBEdit6Exit(TObject*) {
  TField* conta = Adiantamento()->FieldByName("CODIGO_EMPENHO");
  const std::string descricao = conta->IsNull()
                                    ? std::string()
                                    : Texto(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO",
                                                            "CODIGO_EMPENHO", conta->Value()));
  // Without this test, merely tabbing through the field would put the row in edit.
  if (Texto(Adiantamento()->FieldByName("DESCRICAO_EMPENHO")) == descricao) return;
  EditaAdiantamento();
  Adiantamento()->FieldByName("DESCRICAO_EMPENHO")->SetValue(Variant(descricao));
}

// Follows the same pattern as DBEdit6Exit, for the paying company and its name.
void TF_OrdemCompraAdiantamento::DBEdit7Exit(TObject*) {
  TField* empresa = Adiantamento()->FieldByName("CODIGO_EMPRESA_LOCAL");
  const std::string nome = empresa->IsNull()
                               ? std::string()
                               : Texto(BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL",
                                                       "CODIGO_EMPRESA", empresa->Value()));
  if (Texto(Adiantamento()->FieldByName("RAZAO_SOCIAL_EMPRESA")) == nome) return;
  EditaAdiantamento();
  Adiantamento()->FieldByName("RAZAO_SOCIAL_EMPRESA")->SetValue(Variant(nome));
}

// A cancelled search comes back null and returns before the row is edited. Otherwise the exit
// handler is run by hand to fill the bank's name.
void TF_OrdemCompraAdiantamento::SpeedButton12Click(TObject*) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  const Variant banco = PesquisaBanco();
  if (banco.IsNull()) return;
  EditaAdiantamento();
  Adiantamento()->FieldByName("Banco")->SetValue(banco);
  DBEdit3Exit(DBEdit3);
}

void TF_OrdemCompraAdiantamento::SpeedButton1Click(TObject*) {
  if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
  const Variant empresa = Ordem()->FieldByName("Empresa")->Value();
  // Both queries take CODIGO_EMPRESA as their only parameter, so one list serves either. The
  // company is the order's, not the paying company in CODIGO_EMPRESA_LOCAL.
  const Variant conta = F_PesquisaGlobal5->Open(
      plano_contas_unificado == 1 ? kSqlContasContabeis : kSqlEmpenhosDoUsuario, 2, "",
      pgWordSearch, kContendo, 2, {{"CODIGO_EMPRESA", empresa}});
  if (conta.IsNull()) return;
  EditaAdiantamento();
  Adiantamento()->FieldByName("CODIGO_EMPENHO")->SetValue(conta);
  DBEdit6Exit(DBEdit6);
}

// FormShow disables this button for an existing advance, so the company is chosen here only while
// the advance is new.
void TF_OrdemCompraAdiantamento::SpeedButton2Click(TObject*) {
  if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
  const Variant empresa = F_PesquisaGlobal5->Open(kSqlEmpresas, 1, "", pgWordSearch, kContendo, 2);
  if (empresa.IsNull()) return;
  EditaAdiantamento();
  Adiantamento()->FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(empresa);
  DBEdit7Exit(DBEdit7);
}

void TF_OrdemCompraAdiantamento::SpeedButton3Click(TObject*) {
  const Variant rancher = Ordem()->FieldByName("ID_ENTIDADE_PROPRIETARIO")->Value();
  // An empty result leaves the advance as it was.
  if (std::optional<TContaFavorecido> c = PesquisaContaFavorecido(rancher)) {
    TQuery* a = Adiantamento();
    EditaAdiantamento();
    auto poe = [a](const char* nome, const Variant& valor) {
      a->FieldByName(nome)->SetValue(valor);
    };
    // Unlike the proposal in DBComboBoxTipoExit, an account picked here replaces whatever the
    // payee fields held, blank or not.
    poe("Favorecido", Variant(c->Favorecido));
    poe("CNPJ_CPF_FAVORECIDO", Variant(c->CnpjCpf));
    poe("Banco", c->Banco);
    poe("Nome Banco", BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", c->Banco));
    poe("Agência", Variant(c->Agencia));
    poe("DIGITO_AGENCIA", Variant(c->DigitoAgencia));
    poe("Conta Corrente", Variant(c->Conta));
    poe("DIGITO_CONTA_CORRENTE", Variant(c->DigitoConta));
    poe("TIPO_CONTA", c->TipoConta);
    poe("TIPO_PESSOA_FAVORECIDO", Variant(c->TipoPessoa));
    // The mask follows the TIPO_ENTIDADE of the payee's own entity, looked up by CodigoFavorecido,
    // and not the TipoPessoa written just above. It is set last, so it is the mask that stands
    // when the search ends.
    const Variant tipo =
        BuscaValorCampo("VORTA_VEN.ENTIDADE", "TIPO_ENTIDADE", "ID_ENTIDADE", c->CodigoFavorecido);
    a->FieldByName("CNPJ_CPF_FAVORECIDO")->EditMask = MascaraCnpjCpf(Texto(tipo));
  }
}

}  // namespace vorta
