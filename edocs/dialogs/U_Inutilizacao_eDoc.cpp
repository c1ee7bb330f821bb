/*
 * Voids a range of NF-e or NFS-e numbers for the current company. One number, nfse_, selects
 * between the two: it decides the path called on the manager and whether the list is narrowed to
 * the company's NFS-e series. It should be set before the form is shown, because FormShow loads
 * the list with the value held then. The base dialog gets the company, parameters, fields and list
 * reload from the overrides here.
 */
#include "edocs/dialogs/U_Inutilizacao_eDoc.h"

#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

// The range being typed; the reason is read cut to what the authority takes.
const char* const kEntradaDoc = R"sql(
SELECT I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL,
       SUBSTR(I.MOTIVO, 1, 60) MOTIVO, I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.NUMERO_PROTOCOLO,
       I.CODIGO_EMPRESA, I.INDICADOR_OPERACAO
  FROM VORTA_MAT.INUTILIZACAO_NFE I
 WHERE 1 = 0
)sql";

// Date and user come from the database through SYSDATE and USER, not from the row's own fields.
const char* const kInsereInutilizacaoDoc = R"sql(
INSERT INTO VORTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,
                                        NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO,
                                        CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO)
VALUES (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, SYSDATE, USER, :MOTIVO,
        :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :INDICADOR_OPERACAO)
)sql";

// The company's voided ranges; on NFS-e only those of its NFS-e series.
const char* const kInutilizadasDoc = R"sql(
SELECT I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL,
       SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO, I.DATA_CRIACAO, I.NUMERO_PROTOCOLO,
       I.USUARIO_CRIACAO, I.INDICADOR_OPERACAO
  FROM VORTA_MAT.INUTILIZACAO_NFE I
 WHERE I.NUMERO_PROTOCOLO IS NOT NULL
   AND I.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (:NFSE = 0
        OR I.SERIE = (SELECT P.SERIE_NFSE FROM VORTA_VEN.PARAMETROS P
                       WHERE P.CODIGO_EMPRESA = I.CODIGO_EMPRESA))
 ORDER BY I.DATA_CRIACAO DESC
)sql";

// The company's manager parameters and its CNPJ.
const char* const kParametrosManagerDoc = R"sql(
SELECT TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_PROTOCOLO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA,
       P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_DELIMITADOR, VORTA.SO_NUMERO(E.CGC) CNPJ
  FROM VORTA_NFE.PARAMETROS P, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

// The operation exists only in this dialog, so its combo and its grid column are added here to
// what the base builds. The column is read-only because the list shows ranges already voided.
TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(TComponent* owner)
    : TInutilizacao(owner, kEntradaDoc, kInsereInutilizacaoDoc) {
  SetName("F_Inutilizacao_eDoc");
  Caption = "Inutilização";
  Q_Inutilizadas->SQL.SetText(kInutilizadasDoc);
  Q_Inutilizacao->OnNewRecord = [this](TDataSet& ds) { Q_InutilizacaoNewRecord(ds); };
  cbOperacao = make<TComboBox>(this, "cbOperacao", pnlDados);
  cbOperacao->Items.Add("0 - Entrada");
  cbOperacao->Items.Add("1 - Saída");
  // Index 1 is "1 - Saída", which matches the fallback value used in Q_InutilizacaoNewRecord.
  cbOperacao->SetItemIndex(1);
  RotuloDe(this, "lblcbOperacao", cbOperacao, "Operação");
  TcxGridDBColumn* operacao = cxGrid1DBTableView1->CreateColumn("cxGrid1DBTableView1Operacao");
  operacao->DataBinding.FieldName = "INDICADOR_OPERACAO";
  operacao->Caption = "Operação";
  operacao->Options.Editing = false;
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) {
  nfse_ = pnota_servico_eletronica;
}

// The base runs first; then the list is loaded for the current company and the entry query is
// opened empty.
void TF_Inutilizacao_eDoc::FormShow(TObject* Sender) {
  TInutilizacao::FormShow(Sender);
  atualizaLista();
  preparaProxima();
}

void TF_Inutilizacao_eDoc::Q_InutilizacaoNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("ID_INUTILIZACAO_NFE")
      ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_INUTILIZACAO_NFE")));
  // The first character of the combo text is the stored value: "0 - Entrada" gives 0 and "1 -
  // Saída" gives 1. Empty text gives 1.
  DataSet.FieldByName("INDICADOR_OPERACAO")
      ->SetValue(Variant(StrToIntDef(Copy(cbOperacao->Text(), 1, 1), 1)));
}

Variant TF_Inutilizacao_eDoc::empresaInutilizacao() { return EmpresaAtual(); }

// The CNPJ is the company's own here, so the company is the only parameter; a company with no row
// in PARAMETROS gives an empty result.
Owned<TQuery> TF_Inutilizacao_eDoc::parametrosManager(const Variant& empresa) {
  return AbreQuery(kParametrosManagerDoc, {{"CODIGO_EMPRESA", empresa}});
}

// Any value of nfse_ other than 0 selects the NFS-e path, the same split that the NFSE parameter
// makes in the list query.
std::string TF_Inutilizacao_eDoc::caminho() const {
  return nfse_ != 0 ? "/ManagerAPIWeb/nfse/inutiliza" : "/ManagerAPIWeb/nfe/inutiliza";
}

TCamposManager TF_Inutilizacao_eDoc::campos(const TPedidoInutilizacao& p) const {
  return {{"Grupo", p.grupo},         {"CNPJ", p.cnpj},     {"Ano", p.ano},
          {"Serie", p.serie},         {"NFIni", p.inicial}, {"NFFin", p.final},
          {"Justificativa", p.motivo}};
}

// Both parameters are set before reopening. NFSE = 0 makes the series condition true for every
// row; otherwise only ranges of the company's SERIE_NFSE remain, and none if that parameter is
// null.
void TF_Inutilizacao_eDoc::atualizaLista() {
  Q_Inutilizadas->Close();
  Q_Inutilizadas->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  Q_Inutilizadas->ParamByName("NFSE").SetValue(Variant(nfse_));
  Q_Inutilizadas->Open();
}

// Closing drops the row that was typed, and reopening fetches nothing because of the 1 = 0
// condition. The next key is drawn when a new record is started, not here.
void TF_Inutilizacao_eDoc::preparaProxima() {
  Q_Inutilizacao->Close();
  Q_Inutilizacao->Open();
}

}  // namespace vorta
