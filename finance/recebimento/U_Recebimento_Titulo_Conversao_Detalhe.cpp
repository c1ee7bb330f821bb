/*
 * Edits one new title of a conversion, with its fields bound to the data source handed to the
 * constructor. Codes can be typed or picked from a search; in both cases the field's exit handler
 * looks up the matching name, so the two ways end alike. Some names go into the dataset's display
 * columns and need it in edit state, while company and bank names go into plain labels. Showing
 * the form loads the setting for the unified chart of accounts, which steers the commitment search
 * here and the check that the conversion form makes at post.
 */
#include "finance/recebimento/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "platform/db/Fields.h"

namespace vorta {

// The conversion form reaches this form through the pointer, to open it and to read
// plano_contas_unificado.
TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

namespace {

// Used for both the company and the local company. Only companies for which PERMISSAO_EMPRESA
// returns 1 are offered. The code is the second column, which is the number that Pesquisa must be
// given.
constexpr const char* kSqlPesquisaEmpresa = R"sql(
SELECT /*PRG# 8004*/ razao_social "Empresa", codigo_empresa "Código"
  FROM VORTA_FIS.Empresa
WHERE razao_social like :wordsearch
  AND VORTA.PERMISSAO_EMPRESA(Empresa.Codigo_Empresa)=1 
)sql";

// Has no :wordsearch parameter, so it must be run as a plain list, with Palavra false.
constexpr const char* kSqlPesquisaEspecieConversaoDetalhe = R"sql(
SELECT /*PRG# 8004*/ descricao "Descrição", Codigo_especie "Código"
  FROM VORTA_FIN.ESPECIE_TITULO
  ORDER BY descricao
)sql";

// Like the other searches by word, it shows the name first and returns the code from column 2.
constexpr const char* kSqlPesquisaAgente = R"sql(
SELECT /*PRG# 8004*/ razao_social "Razão Social", codigo_representante "Código"
  FROM VORTA_FIN.Representante
WHERE razao_social like :wordsearch
)sql";

// Limits the choice to the group types R and I, the same two that the conversion form accepts at
// post.
constexpr const char* kSqlPesquisaEmpenho = R"sql(
SELECT /*PRG# 8004*/ empenho.descricao "Descrição", empenho.codigo_empenho "Código"
  FROM VORTA_GER.Empenho, VORTA_GER.grupo_empenho
 WHERE grupo_empenho.codigo_grupo_empenho = empenho.codigo_grupo_empenho
 AND grupo_empenho.tipo in ('R','I') 
 AND empenho.descricao like :wordsearch
)sql";

// With the unified chart of accounts only the company's leaf accounts (or
// those of the company it is a branch of) are commitments to choose.
constexpr const char* kSqlPesquisaEmpenhoUnificado = R"sql(
SELECT /*PRG# 8004*/ empenho.descricao "Descrição", empenho.codigo_empenho "Código"
  FROM VORTA_GER.Empenho, VORTA_GER.grupo_empenho
 WHERE grupo_empenho.codigo_grupo_empenho = empenho.codigo_grupo_empenho
 AND grupo_empenho.tipo in ('R','I') 
 AND empenho.descricao like :wordsearch
   AND empenho.codigo_empenho IN (SELECT cc.conta FROM vorta_fis.conta_contabil cc
                                   WHERE (cc.codigo_empresa = :CODIGO_EMPRESA
                                          OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM vorta_fis.filial f
                                                                    WHERE f.codigo_empresa_filial = :CODIGO_EMPRESA))
  AND vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)
 ORDER BY 2
)sql";

// Here the code comes first, so its button passes column 1 where the others pass 2. Swapping the
// columns without changing that call would put the description into the code field.
constexpr const char* kSqlPesquisaEspecieCobranca = R"sql(
SELECT /*PRG# 8004*/ ID_ESPECIE_COBRANCA "Código", DESCRICAO "Descrição"
  FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE DESCRICAO like :wordsearch 
)sql";

// The name chosen here is not kept in the dataset; DBEdit_BancoExit looks it up again for the
// label.
constexpr const char* kSqlPesquisaBancoConversaoDetalhe = R"sql(
SELECT /*PRG# 8004*/ Nome "Nome", codigo_banco "Código"
  FROM VORTA_FIN.Banco
WHERE nome like :wordsearch
)sql";

// Another list without :wordsearch, run with Palavra false.
constexpr const char* kSqlPesquisaIndice = R"sql(
SELECT /*PRG# 8004*/ descricao "Descricao", codigo_indice "Código"
  FROM VORTA_FIN.Indice
)sql";

}  // namespace

// Creates the bound fields first, then the buttons that refer to them, and last the handlers.
TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner,
                                                                                 TDataSource* ds)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Recebimento";
  F_Recebimento_Titulo_Conversao_Detalhe = this;
  // Creates an edit bound to one column and, unless the text is empty, a label named after it:
  // DBEdit_Numero gets "lblDBEdit_Numero". The label text must not be a null pointer, because its
  // first character is read.
  auto campo = [this, ds](const char* nome, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, this, ds, coluna);
    if (*rotulo) RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  DBEdit_Numero = campo("DBEdit_Numero", "NUMERO_TITULO", "Número");
  DBEdit_Cliente = campo("DBEdit_Cliente", "CODIGO_CLIENTE", "Cliente");
  // The client comes from the work row when the title is inserted, and a conversion belongs to one
  // client, so it cannot be changed here.
  DBEdit_Cliente->ReadOnly = true;
  DBText_Cliente = TextoDB(this, "DBText_Cliente", this, ds, "RAZAO_SOCIAL_CLIENTE");
  // Made without the helper above, because its label has to be kept: FormShow changes the caption
  // according to the setting.
  DBEdit_Empenho = CampoDB(this, "DBEdit_Empenho", this, ds, "CODIGO_EMPENHO");
  Label_Empenho = RotuloDe(this, "Label_Empenho", DBEdit_Empenho, "Empenho");
  DBText_Empenho = TextoDB(this, "DBText_Empenho", this, ds, "DESCRICAO_EMPENHO");
  DBText_Chave = TextoDB(this, "DBText_Chave", this, ds, "SEQUENCIAL_TITULO_RECEBER");
  RotuloDe(this, "lblChave", DBText_Chave, "Chave");
  DBEdit_Banco = campo("DBEdit_Banco", "CODIGO_BANCO", "Banco");
  DBEdit_Empresa = campo("DBEdit_Empresa", "CODIGO_EMPRESA", "Empresa");
  DBEdit_Especie = campo("DBEdit_Especie", "CODIGO_ESPECIE", "Espécie");
  DBText_Especie = TextoDB(this, "DBText_Especie", this, ds, "DESCRICAO_ESPECIE_TITULO");
  DBEdit_Agente = campo("DBEdit_Agente", "CODIGO_REPRESENTANTE", "Agente");
  DBEdit_EspecieCobranca =
      campo("DBEdit_EspecieCobranca", "ID_ESPECIE_COBRANCA", "Espécie Cobrança");
  DBEdit_Local = campo("DBEdit_Local", "CODIGO_EMPRESA_LOCAL", "Local");
  DBEdit_Emissao = campo("DBEdit_Emissao", "DATA_EMISSAO", "Emissão");
  DBEdit_VencimentoOriginal =
      campo("DBEdit_VencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL", "Vencimento Original");
  DBEdit_Vencimento = campo("DBEdit_Vencimento", "DATA_VENCIMENTO", "Vencimento");
  DBEdit_Valor = campo("DBEdit_Valor", "VALOR", "Valor");
  DBEdit_Multa = campo("DBEdit_Multa", "MULTA", "Multa");
  DBEdit_MoraDiaria = campo("DBEdit_MoraDiaria", "MORA_DIARIA", "Mora Diária");
  DBEdit_Desconto = campo("DBEdit_Desconto", "DESCONTO", "Desconto");
  DBEdit_DataDesconto = campo("DBEdit_DataDesconto", "DATA_DESCONTO", "%  até");
  DBEdit_Moeda = campo("DBEdit_Moeda", "CODIGO_INDICE", "Moeda");
  DBEdit_Despesas = campo("DBEdit_Despesas", "DESPESAS", "Despesas");
  DBEdit_NumeroBanco = campo("DBEdit_NumeroBanco", "NUMERO_TITULO_BANCO", "Nº Título Banco");
  // The memo is bound by hand, and only when a data source was given. Its text is limited to 1024
  // characters.
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", this);
  DBMemo_Observacao->MaxLength = 1024;
  if (ds) DBMemo_Observacao->bind(ds, "OBSERVACAO");
  RotuloDe(this, "lblObservacao", DBMemo_Observacao, "Observação");
  DBEdit_Especie->OnExit = [this](TObject* s) { DBEdit_EspecieExit(s); };
  DBEdit_Empenho->OnExit = [this](TObject* s) { DBEdit_EmpenhoExit(s); };
  DBEdit_VencimentoOriginal->OnExit = [this](TObject* s) { DBEdit_VencimentoOriginalExit(s); };
  Lb_Empresa = Rotulo(this, "Lb_Empresa", this, "");
  Lb_Banco = Rotulo(this, "Lb_Banco", this, "");
  // Pairs a field with its search button through LigaF3. The field must already exist when this is
  // called.
  auto botao = [this](TDBEdit* campo, const char* nome) {
    TSpeedButton* b = Botao(this, nome, this, "", "Pesquisa");
    LigaF3(campo, b);
    return b;
  };
  b_Local = botao(DBEdit_Local, "b_Local");
  b_empresa = botao(DBEdit_Empresa, "b_empresa");
  B_Especie = botao(DBEdit_Especie, "B_Especie");
  b_representante = botao(DBEdit_Agente, "b_representante");
  b_empenho = botao(DBEdit_Empenho, "b_empenho");
  b_Especie_Cobranca = botao(DBEdit_EspecieCobranca, "b_Especie_Cobranca");
  b_banco = botao(DBEdit_Banco, "b_banco");
  b_indice = botao(DBEdit_Moeda, "b_indice");
  b_Local->OnClick = [this](TObject*) { Pesquisa(DBEdit_Local, kSqlPesquisaEmpresa, 2, true); };
  b_empresa->OnClick = [this](TObject*) { Pesquisa(DBEdit_Empresa, kSqlPesquisaEmpresa, 2, true); };
  B_Especie->OnClick = [this](TObject*) {
    Pesquisa(DBEdit_Especie, kSqlPesquisaEspecieConversaoDetalhe, 2, false);
  };
  b_representante->OnClick = [this](TObject*) {
    Pesquisa(DBEdit_Agente, kSqlPesquisaAgente, 2, true);
  };
  b_empenho->OnClick = [this](TObject*) {
    // Only the value 1 restricts the search to the company's accounts. The company is read at the
    // moment of the click, so a company changed just before is respected. The single parameter
    // serves both places where the query names it.
    if (plano_contas_unificado == 1)
      Pesquisa(DBEdit_Empenho, kSqlPesquisaEmpenhoUnificado, 2, true,
               {{"CODIGO_EMPRESA", MainTable->FieldByName("CODIGO_EMPRESA")->Value()}});
    else
      Pesquisa(DBEdit_Empenho, kSqlPesquisaEmpenho, 2, true);
  };
  b_Especie_Cobranca->OnClick = [this](TObject*) {
    Pesquisa(DBEdit_EspecieCobranca, kSqlPesquisaEspecieCobranca, 1, true);
  };
  b_banco->OnClick = [this](TObject*) {
    Pesquisa(DBEdit_Banco, kSqlPesquisaBancoConversaoDetalhe, 2, true);
  };
  b_indice->OnClick = [this](TObject*) { Pesquisa(DBEdit_Moeda, kSqlPesquisaIndice, 2, false); };
  DBEdit_Local->OnExit = [this](TObject* s) { DBEdit_LocalExit(s); };
  DBEdit_Empresa->OnExit = [this](TObject* s) { DBEdit_EmpresaExit(s); };
  DBEdit_Agente->OnExit = [this](TObject* s) { DBEdit_AgenteExit(s); };
  DBEdit_EspecieCobranca->OnExit = [this](TObject* s) { DBEdit_EspecieCobrancaExit(s); };
  DBEdit_Banco->OnExit = [this](TObject* s) { DBEdit_BancoExit(s); };
  DBEdit_Moeda->OnExit = [this](TObject* s) { DBEdit_MoedaExit(s); };
  // A discount opens its date; a date without a discount is cleared.
  DBEdit_Desconto->OnEnter = [this](TObject*) { DBEdit_DataDesconto->SetEnabled(true); };
  // With a discount of 2.5 the date can be entered. With 0 or null the date is emptied, the field
  // is disabled and the focus moves on to the expenses. Entering the discount field enables it
  // again, which is why the field is not locked out for good.
  DBEdit_DataDesconto->OnEnter = [this](TObject*) {
    if (ValorOuZero(MainTable->FieldByName("DESCONTO")->Value()) != 0) return;
    // The dataset is written only if it is already being edited, so merely passing through the
    // field does not start an edit.
    if (MainTable->Editing()) MainTable->FieldByName("DATA_DESCONTO")->SetValue(Variant());
    DBEdit_DataDesconto->SetEnabled(false);
    if (DBEdit_Despesas->CanFocus()) DBEdit_Despesas->SetFocus();
  };
  // The local company is the first field of the tab order.
  FirstTabField = DBEdit_Local;
}

// The chosen value goes into the field and the field's exit runs.
void TF_Recebimento_Titulo_Conversao_Detalhe::Pesquisa(
    TDBEdit* Campo, const char* Sql, int Coluna, bool Palavra,
    std::vector<std::pair<std::string, Variant>> Params) {
  // Palavra must agree with the query: true for those with :wordsearch, false for the plain lists.
  // Coluna counts from 1 and names the column whose value is returned.
  const Variant v =
      Palavra ? PesquisaPalavra(Sql, Coluna, Params) : PesquisaLista(Sql, Coluna, Params);
  // With no value returned, the field and the edit state stay as they were.
  if (v.IsNull()) return;
  // The order matters: the dataset must be in edit state before the field is set, and the field
  // must be set before the exit handler runs, since that handler reads the new code from the
  // dataset and skips its work when nothing is being edited.
  if (!MainTable->Editing()) MainTable->Edit();
  Campo->Field()->SetValue(v);
  if (Campo->OnExit) Campo->OnExit(Campo);
}

// Despite its name, RAZAO_SOCIAL_EMPRESA_ORIGEM shows the name of the local company: the query of
// the new titles joins it on CODIGO_EMPRESA_LOCAL, and this lookup follows the same rule.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_LocalExit(TObject*) {
  if (!MainTable->Editing()) return;
  MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
      ->SetValue(BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                                 MainTable->FieldByName("CODIGO_EMPRESA_LOCAL")->Value()));
}

// Writes to a label and not to the dataset, so it needs no edit state and FormShow can call it for
// a title that is only being displayed. An unknown company leaves the label blank.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpresaExit(TObject*) {
  const Variant nome = BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                                       MainTable->FieldByName("CODIGO_EMPRESA")->Value());
  Lb_Empresa->Caption = nome.IsNull() ? std::string() : nome.AsString();
}

// Refreshes the display name that the query fills on opening. The column is not part of the insert
// or update statements, so only the code is stored.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_AgenteExit(TObject*) {
  if (!MainTable->Editing()) return;
  MainTable->FieldByName("RAZAO_SOCIAL_REPRESENTANTE")
      ->SetValue(BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE",
                                 MainTable->FieldByName("CODIGO_REPRESENTANTE")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieCobrancaExit(TObject*) {
  TField* especie = MainTable->FieldByName("ID_ESPECIE_COBRANCA");
  // A null code or a dataset that is not being edited ends the method with nothing looked up.
  if (especie->IsNull() || !MainTable->Editing()) return;
  MainTable->FieldByName("DESCRICAO_ESPECIE_COBRANCA")
      ->SetValue(BuscaValorCampo("VORTA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA",
                                 especie->Value()));
}

// The bank is optional: a null code skips the lookup and blanks the label, so the name of a
// previously shown title does not linger.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_BancoExit(TObject*) {
  TField* banco = MainTable->FieldByName("CODIGO_BANCO");
  const Variant nome =
      banco->IsNull() ? Variant()
                      : BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco->Value());
  Lb_Banco->Caption = nome.IsNull() ? std::string() : nome.AsString();
}

// The currency's mask is how the amounts of the title are shown.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_MoedaExit(TObject*) {
  const Variant indice = MainTable->FieldByName("CODIGO_INDICE")->Value();
  // The description needs the edit state because it is a dataset column; the mask below is applied
  // in any case, since a display format is not data.
  if (MainTable->Editing())
    MainTable->FieldByName("DESCRICAO_INDICE")
        ->SetValue(BuscaValorCampo("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", indice));
  const Variant mascara = BuscaValorCampo("VORTA_FIN.INDICE", "MASCARA", "CODIGO_INDICE", indice);
  // A currency without a mask leaves the present formats in place.
  if (mascara.IsNull() || mascara.AsString().empty()) return;
  // Only these three amounts follow the currency. The daily interest, discount and abatement keep
  // the formats given when the query was opened.
  for (const char* c : {"VALOR", "MULTA", "DESPESAS"})
    MainTable->FieldByName(c)->DisplayFormat = mascara.AsString();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // Read again each time the form is shown, so a change of the setting takes effect the next time.
  // A null value counts as 0.
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  // Any value but 0 changes the label, whereas the search and the account check switch only on 1.
  // With 2 the label reads "Conta Contábil" but the ordinary commitment search is used.
  Label_Empenho->Caption = plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho";
  const Variant nome = BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                                       MainTable->FieldByName("CODIGO_CLIENTE")->Value());
  // A newly inserted title carries the client's code but not the name, which the query's join
  // supplies only for rows it has read. The name is therefore filled in here.
  if (MainTable->Editing()) MainTable->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(nome);
  // For a new title the due date is copied from the original one, so it is closed to typing. For
  // an existing title it can be changed on its own.
  DBEdit_Vencimento->SetEnabled(MainTable->State() != dsInsert);
  // The names beside the company and the bank are the shown title's.
  DBEdit_EmpresaExit(nullptr);
  DBEdit_BancoExit(nullptr);
}

// Only the description is refreshed here; the species' sequential key is derived from the code
// when the title is posted.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieExit(TObject*) {
  if (!MainTable->Editing()) return;
  MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO")
      ->SetValue(BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE",
                                 MainTable->FieldByName("CODIGO_ESPECIE")->Value()));
}

// A null commitment is not looked up. Whether the commitment is acceptable is decided at post, not
// on leaving the field.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpenhoExit(TObject*) {
  if (!MainTable->Editing() || MainTable->FieldByName("CODIGO_EMPENHO")->IsNull()) return;
  MainTable->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                                 MainTable->FieldByName("CODIGO_EMPENHO")->Value()));
}

// A new title falls due when it was first due.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_VencimentoOriginalExit(TObject*) {
  // Limited to new titles, so correcting the original date of a saved title does not overwrite a
  // due date that was set separately.
  if (MainTable->State() != dsInsert) return;
  // Entering 10 March as the original date makes the due date 10 March as well.
  MainTable->FieldByName("DATA_VENCIMENTO")
      ->SetValue(MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
  // The due date stays closed, and the focus is sent to the currency field if that can take it.
  DBEdit_Vencimento->SetEnabled(false);
  if (DBEdit_Moeda->CanFocus()) DBEdit_Moeda->SetFocus();
}

}  // namespace vorta
