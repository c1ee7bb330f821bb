/*
 * Voids a range of CT-e numbers issued by a carrier entity. The row being typed lives in
 * Q_Inutilizacao, and its ID_ENTIDADE_EMIT is the shared state that the grid, the validation and
 * the manager parameters read. A typed code, a search and the company's own carrier all pass
 * through edtEmitenteExit, which resolves the code in the box, writes the emitter to the row and
 * reloads the grid. The overrides give the base dialog the company, the parameters and the fields
 * to send, and preparaProxima starts the next row with an emitter already in it.
 */
#include "edocs/dialogs/U_Inutilizacao_CTe.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// The condition 1 = 0 keeps this query from fetching stored rows: it supplies the fields of the
// row being typed. The outer joins matter because CODIGO_EMPRESA may be stored null. RAZAO_SOCIAL,
// NOME and CNPJ come from the joined tables and are not part of the insert.
const char* const kEntrada = R"sql(
SELECT I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL,
       SUBSTR(I.MOTIVO, 1, 60) MOTIVO, I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.NUMERO_PROTOCOLO,
       I.CODIGO_EMPRESA, I.ID_ENTIDADE_EMIT, E.RAZAO_SOCIAL, EN.NOME,
       VORTA.SO_NUMERO(EN.CPF_CNPJ) CNPJ
  FROM VORTA_FIS.CTE_INUTILIZACAO I, VORTA_FIS.EMPRESA E, VORTA_VEN.ENTIDADE EN
 WHERE E.CODIGO_EMPRESA (+) = I.CODIGO_EMPRESA
   AND EN.ID_ENTIDADE (+) = I.ID_ENTIDADE_EMIT
   AND 1 = 0
)sql";

// The creation date and user are filled by the database through SYSDATE and USER, so whatever the
// row holds in DATA_CRIACAO and USUARIO_CRIACAO is not written.
const char* const kInsereInutilizacao = R"sql(
INSERT INTO VORTA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL,
                                        NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO,
                                        CODIGO_EMPRESA, NUMERO_PROTOCOLO, ID_ENTIDADE_EMIT)
VALUES (:ID_CTE_INUTILIZACAO, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, SYSDATE, USER, :MOTIVO,
        :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :ID_ENTIDADE_EMIT)
)sql";

// The emitter's voided ranges.
const char* const kInutilizadas = R"sql(
SELECT I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL,
       SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO, I.DATA_CRIACAO, I.NUMERO_PROTOCOLO,
       I.USUARIO_CRIACAO
  FROM VORTA_FIS.CTE_INUTILIZACAO I
 WHERE I.NUMERO_PROTOCOLO IS NOT NULL
   AND I.ID_ENTIDADE_EMIT = :ID_ENTIDADE_EMIT
 ORDER BY I.DATA_CRIACAO DESC
)sql";

// Sorting by column 2 sorts by the text shown, which starts with the zero-padded code, so
// two-digit codes come out in numeric order. Company 5 reads "( 05) " plus its name, because
// TO_CHAR keeps a leading blank for the sign.
const char* const kEmpresas = R"sql(
SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL DESCRICAO
  FROM VORTA_FIS.EMPRESA E, VORTA.EMPRESAS_PERMITIDAS EP
 WHERE EP.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 ORDER BY 2
)sql";

// The plant's carriers that issue CT-e.
const char* const kTransportadoras = R"sql(
SELECT EN.CODIGO_ENTIDADE "Emitente", EN.NOME "Razão Social", EN.ID_ENTIDADE
  FROM VORTA_VEN.ENTIDADE EN
 WHERE EXISTS (SELECT 1 FROM VORTA_VEN.TRANSPORTADORA T
                WHERE T.ID_ENTIDADE = EN.ID_ENTIDADE
                  AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)
 ORDER BY EN.NOME
)sql";

// Repeats the carrier condition of the search list, so the code of an entity that does not issue
// CT-e finds no row, just like an unknown code.
const char* const kTransportadoraPorCodigo = R"sql(
SELECT EN.ID_ENTIDADE, EN.NOME
  FROM VORTA_VEN.ENTIDADE EN
 WHERE EN.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND EXISTS (SELECT 1 FROM VORTA_VEN.TRANSPORTADORA T
                WHERE T.ID_ENTIDADE = EN.ID_ENTIDADE
                  AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)
)sql";

// Needs no carrier condition, since the id comes from a row of kTransportadoras, which has already
// applied it.
const char* const kTransportadoraPorId = R"sql(
SELECT EN.CODIGO_ENTIDADE FROM VORTA_VEN.ENTIDADE EN WHERE EN.ID_ENTIDADE = :ID_ENTIDADE
)sql";

// The carrier that is the company itself: the same CNPJ digits.
const char* const kTransportadoraDaEmpresa = R"sql(
SELECT EN.ID_ENTIDADE, EN.CODIGO_ENTIDADE
  FROM VORTA_VEN.ENTIDADE EN, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND VORTA.SO_NUMERO(EN.CPF_CNPJ) = VORTA.SO_NUMERO(E.CGC)
   AND EXISTS (SELECT 1 FROM VORTA_VEN.TRANSPORTADORA T
                WHERE T.ID_ENTIDADE = EN.ID_ENTIDADE
                  AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)
)sql";

// The company's manager parameters and the emitter's CNPJ.
const char* const kParametrosManager = R"sql(
SELECT TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_PROTOCOLO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA,
       P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_DELIMITADOR, VORTA.SO_NUMERO(EN.CPF_CNPJ) CNPJ
  FROM VORTA_NFE.PARAMETROS P, VORTA_VEN.ENTIDADE EN
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EN.ID_ENTIDADE = :ID_ENTIDADE_EMIT
)sql";

}  // namespace

// The handlers of Q_Inutilizacao are attached here, before FormShow inserts the first row;
// attached later, that row would get no key.
TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(TComponent* owner)
    : TInutilizacao(owner, kEntrada, kInsereInutilizacao) {
  SetName("F_Inutilizacao_CTe");
  Caption = "Inutilização CTe";
  Q_Inutilizadas->SQL.SetText(kInutilizadas);
  Q_Inutilizacao->OnNewRecord = [this](TDataSet& ds) { Q_InutilizacaoNewRecord(ds); };
  Q_Inutilizacao->BeforePost = [this](TDataSet& ds) { Q_InutilizacaoBeforePost(ds); };

  Q_Empresa = make<TQuery>(this, "Q_Empresa");
  Q_Empresa->DatabaseName = "Data_Base";
  Q_Empresa->SQL.SetText(kEmpresas);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  cbEmpresa = make<TComboBox>(this, "cbEmpresa", pnlDados);
  cbEmpresa->OnChange = [this](TObject* s) { cbEmpresaCloseUp(s); };

  edtEmitente = make<TEdit>(this, "edtEmitente", pnlDados);
  edtEmitente->OnExit = [this](TObject* s) { edtEmitenteExit(s); };
  edtEmitente->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtEmitenteKeyDown(s, k, sh);
  };
  btnPesquisaEmitente = make<TSpeedButton>(this, "btnPesquisaEmitente", pnlDados);
  btnPesquisaEmitente->OnClick = [this](TObject* s) { btnPesquisaEmitenteClick(s); };
  lblEmitente = make<TLabel>(this, "lblEmitente", pnlDados);
  RotulaCampos(this, {{cbEmpresa, "Empresa"}, {edtEmitente, "Emitente"}});
}

// The entry row has to exist before an emitter is resolved, because edtEmitenteExit and
// setarEmitenteDefault write into it. The companies are loaded before the default is looked up,
// because the default depends on the one selected.
void TF_Inutilizacao_CTe::FormShow(TObject* Sender) {
  TInutilizacao::FormShow(Sender);
  Q_Inutilizacao->Close();
  Q_Inutilizacao->Open();
  Q_Inutilizacao->Insert();
  Q_Empresa->Close();
  Q_Empresa->Open();
  cbEmpresa->Items.Clear();
  // empresas_ runs parallel to the combo's items: position i in one is position i in the other.
  // Both are emptied together so that showing the form again does not shift them.
  empresas_.clear();
  // Stays at -1, no company selected, when the current company is not among the permitted ones.
  int atual = -1;
  for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next()) {
    cbEmpresa->Items.Add(Q_Empresa->FieldByName("DESCRICAO")->AsString());
    empresas_.push_back(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
    if (ValorOuZero(empresas_.back()) == ValorOuZero(EmpresaAtual()))
      atual = static_cast<int>(empresas_.size()) - 1;
  }
  cbEmpresa->SetItemIndex(atual);
  // An emitter brought from the console takes the place of the company's default, which is not
  // looked up in this branch; emitenteDefault_ keeps the value it had.
  if (Emitente_CTe > 0) {
    edtEmitente->SetText(IntToStr(Emitente_CTe));
    edtEmitenteExit(edtEmitente);
    if (edtSerie->CanFocus()) edtSerie->SetFocus();
  } else {
    setarEmitenteDefault();
  }
}

// Gives a null Variant when nothing is selected, and the queries that compare a company with it
// then find no rows.
Variant TF_Inutilizacao_CTe::empresaEscolhida() const {
  const int i = cbEmpresa->ItemIndex();
  return i >= 0 && i < static_cast<int>(empresas_.size()) ? empresas_[i] : Variant();
}

void TF_Inutilizacao_CTe::cbEmpresaCloseUp(TObject*) {
  atualizaGrid();
  setarEmitenteDefault();
}

// emitenteDefault_ goes to 0 before the lookup, so a company without a carrier of its own leaves 0
// behind. Q_InutilizacaoBeforePost and preparaProxima both choose their path by that 0.
void TF_Inutilizacao_CTe::setarEmitenteDefault() {
  emitenteDefault_ = 0;
  Owned<TQuery> q = AbreQuery(kTransportadoraDaEmpresa, {{"CODIGO_EMPRESA", empresaEscolhida()}});
  if (q->IsEmpty()) return;
  emitenteDefault_ = q->FieldByName("ID_ENTIDADE")->AsFloat();
  Q_Inutilizacao->Edit();
  Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT")->SetValue(Variant(emitenteDefault_));
  // A code already in the box is kept, and the call below resolves whatever the box holds. With
  // "12" typed and a default carrier of code 30, the row ends with the entity of code 12.
  if (StrToIntDef(Trim(edtEmitente->Text()), 0) == 0)
    edtEmitente->SetText(q->FieldByName("CODIGO_ENTIDADE")->AsString());
  edtEmitenteExit(edtEmitente);
}

// Empty or non-numeric text counts as code 0. When no carrier matches, the row's emitter and NOME
// become null, and validaCampos then refuses the row.
void TF_Inutilizacao_CTe::edtEmitenteExit(TObject*) {
  const int codigo = StrToIntDef(Trim(edtEmitente->Text()), 0);
  Owned<TQuery> q = AbreQuery(kTransportadoraPorCodigo, {{"CODIGO_ENTIDADE", Variant(codigo)}});
  if (codigo != 0) lblEmitente->Caption = q->IsEmpty() ? "" : q->FieldByName("NOME")->AsString();
  Q_Inutilizacao->Edit();
  Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT")
      ->SetValue(q->IsEmpty() ? Variant() : q->FieldByName("ID_ENTIDADE")->Value());
  Q_Inutilizacao->FieldByName("NOME")->SetValue(q->IsEmpty() ? Variant()
                                                             : q->FieldByName("NOME")->Value());
  atualizaGrid();
}

// The value taken from the search is used as ID_ENTIDADE, the third column of the list. It has to
// be turned back into a code in the box, because edtEmitenteExit resolves the emitter again from
// that text and overwrites the id set here. After a cancelled search the code already typed is
// resolved again.
void TF_Inutilizacao_CTe::btnPesquisaEmitenteClick(TObject*) {
  const Variant id = F_PesquisaGlobal5->Open(kTransportadoras, 3, "", pgWordSearch, 3, 2);
  if (!id.IsNull()) {
    Q_Inutilizacao->Edit();
    Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT")->SetValue(id);
    Owned<TQuery> q = AbreQuery(kTransportadoraPorId, {{"ID_ENTIDADE", id}});
    if (!q->IsEmpty()) edtEmitente->SetText(q->FieldByName("CODIGO_ENTIDADE")->AsString());
  }
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::edtEmitenteKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) btnPesquisaEmitente->userClick();
}

// The parameter is set while the query is closed and takes effect on reopening. A null emitter
// equals no stored row, so the list is then empty.
void TF_Inutilizacao_CTe::atualizaGrid() {
  Q_Inutilizadas->Close();
  Q_Inutilizadas->ParamByName("ID_ENTIDADE_EMIT")
      .SetValue(Q_Inutilizacao->Active() ? Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT")->Value()
                                         : Variant());
  Q_Inutilizadas->Open();
}

void TF_Inutilizacao_CTe::Q_InutilizacaoNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("ID_CTE_INUTILIZACAO")
      ->SetValue(Variant(ProximoSequencial("VORTA_FIS.SQ_CTE_INUTILIZACAO")));
}

// The company is stored only when the last lookup found a carrier with its CNPJ; with
// emitenteDefault_ at 0 the range is recorded under the emitter alone.
void TF_Inutilizacao_CTe::Q_InutilizacaoBeforePost(TDataSet& DataSet) {
  if (emitenteDefault_ == 0) DataSet.FieldByName("CODIGO_EMPRESA")->SetValue(Variant());
}

void TF_Inutilizacao_CTe::validaCampos() {
  if (Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT")->IsNull())
    Recusa("O Emitente deve ser preenchido!", mtError, edtEmitente);
}

Variant TF_Inutilizacao_CTe::empresaInutilizacao() { return empresaEscolhida(); }

// The connection settings come from the company and the CNPJ from the row's emitter. The result is
// empty if either is missing, so the emitter must be in the row before this runs.
Owned<TQuery> TF_Inutilizacao_CTe::parametrosManager(const Variant& empresa) {
  return AbreQuery(
      kParametrosManager,
      {{"CODIGO_EMPRESA", empresa},
       {"ID_ENTIDADE_EMIT", Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT")->Value()}});
}

void TF_Inutilizacao_CTe::semParametros(const Variant& empresa) {
  Recusa("Parâmetros não cadastrados para empresa " + empresa.AsString() + "! Por Favor verifique!",
         mtError);
}

TCamposManager TF_Inutilizacao_CTe::campos(const TPedidoInutilizacao& p) const {
  TCamposManager campos = {{"Ano", p.ano},       {"cnpj", p.cnpj},   {"Serie", p.serie},
                           {"CTIni", p.inicial}, {"CTFin", p.final}, {"Justificativa", p.motivo}};
  // The manager also takes the range as one text of name=value lines.
  std::string arquivo;
  // The text is built before "arquivo" joins the list, so it does not contain itself, and its
  // lines follow the order of the list. A range 10 to 12 of series 1 contributes "Serie=1",
  // "CTIni=10" and "CTFin=12", each ended by CR LF.
  for (const auto& [nome, valor] : campos) arquivo += nome + "=" + valor + "\r\n";
  campos.emplace_back("arquivo", arquivo);
  return campos;
}

// Append fires Q_InutilizacaoNewRecord, which gives the new row its own key.
void TF_Inutilizacao_CTe::preparaProxima() {
  Q_Inutilizacao->Append();
  for (const char* campo : {"SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO"})
    Q_Inutilizacao->FieldByName(campo)->Clear();
  // The new row needs its emitter set again. It comes from the company's carrier when there is
  // one, otherwise from the code still in the box.
  if (emitenteDefault_ != 0)
    Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT")->SetValue(Variant(emitenteDefault_));
  else
    edtEmitenteExit(edtEmitente);
}

}  // namespace vorta
