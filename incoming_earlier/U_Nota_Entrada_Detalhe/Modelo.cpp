// The note's fiscal document model and series: a confirmed model gives its
// description, decides whether the "Transporte" tab applies (transport
// documents, or any model of a reversal category) and clears the freight
// data a transport document left, and decides whether the access key is
// typed and asked about at the tax authority. The series is written in the
// model's mask.
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using T = TF_Nota_Entrada_Detalhe;

namespace {

constexpr const char* kSqlPesquisaModelo = R"sql(
Select /*PRG #1498*/ Codigo "Código", Descricao "Descrição" From VORTA_FIS.MODELO_DOCUMENTO_EFD Where Descricao Like :WordSearch 
)sql";

constexpr const char* kSqlModeloDocumento = R"sql(
SELECT DESCRICAO, ID_MODELO_DOCUMENTO_EFD FROM VORTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = :CODIGO
)sql";

constexpr const char* kSqlSerieFormatada = R"sql(
SELECT LTRIM(TO_CHAR(TO_NUMBER(:SERIE), EF.FORMATO_SERIE)) SERIE_FORMATADA
  FROM VORTA_FIS.MODELO_DOCUMENTO_EFD EF
 WHERE EF.CODIGO = :CODIGO
)sql";

bool Transporte(const std::string& modelo) {
  return modelo == "57" || modelo == "63" || modelo == "67";
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaModelo() {
  B_ModeloDocumento = BotaoTela(this, "B_ModeloDocumento", PnlDados, "", &T::B_ModeloDocumentoClick,
                                "Pesquisa Modelo Documento");
  DBEdtModeloDocumento->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBEdtModeloDocumentoKeyDown(s, Key, Shift);
  };
  DBEdit17->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBEdit17KeyDown(s, Key, Shift);
  };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
}

// F3 looks the model up even while the button is greyed.
void TF_Nota_Entrada_Detalhe::DBEdtModeloDocumentoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  Key = 0;
  B_ModeloDocumentoClick(B_ModeloDocumento);
}

void TF_Nota_Entrada_Detalhe::DBEdit17KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key != VK_F3 || !b_modalidade->Enabled()) return;
  Key = 0;
  b_modalidade->Click();
}

void TF_Nota_Entrada_Detalhe::B_ModeloDocumentoClick(TObject*) {
  if (DBEdtModeloDocumento->CanFocus()) DBEdtModeloDocumento->SetFocus();
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaModelo);
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant modelo = F_PesquisaGlobal->Open();
  if (modelo.IsNull()) return;
  TQuery* n = Nota();
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetValue(modelo);
  DBEdtModeloDocumentoExit(DBEdtModeloDocumento);
}

void TF_Nota_Entrada_Detalhe::DBEdtModeloDocumentoExit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  const std::string codigo = Trim(n->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString());
  if (codigo.empty()) {
    n->FieldByName("DESCRICAO_MODELO_DOCUMENTO")->Clear();
    n->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Clear();
  } else {
    auto modelo = AbreQuery(kSqlModeloDocumento, {{"CODIGO", Variant(codigo)}});
    if (modelo->IsEmpty()) {
      n->FieldByName("DESCRICAO_MODELO_DOCUMENTO")->Clear();
      n->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Clear();
      PageControl1->SetActivePage(TabSheetDados);
      Recusa("Modelo do Documento inválido ou não cadastrado!", mtWarning, DBEdtModeloDocumento);
    }
    n->FieldByName("DESCRICAO_MODELO_DOCUMENTO")
        ->SetValue(modelo->FieldByName("DESCRICAO")->Value());
    n->FieldByName("ID_MODELO_DOCUMENTO_EFD")
        ->SetValue(modelo->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
    configuraAbaEnergia();
    exibePageControlInferior();
    if (codigo != v_codigo_modelo_documento_old) {
      if (!Transporte(codigo) && NFeEstorno != 1) {
        tbsTransporte->TabVisible = false;
        // The freight of a transport document means nothing on another
        // model. The note keeps its modality by the id: the emptied code's
        // own exit lets go of it, as when the clerk empties the field.
        if (Transporte(v_codigo_modelo_documento_old)) {
          for (const char* campo :
               {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
            n->FieldByName(campo)->Clear();
          DBEdit17Exit(DBEdit17);
        }
      } else if (!tbsTransporte->TabVisible) {
        // The category's freight and modality come with the tab: the model
        // is compared with the one confirmed before, so it is set after.
        tbsTransporte->TabVisible = true;
        ConfiguraModalidadeFrete();
      }
      exibePageControlInferior();
    }
    sugereTransportadora();
    v_codigo_modelo_documento_old = codigo;
  }
  ExibeChaveAcesso();
  ExibeConsultaSefaz();
  // The key is asked about again for the model confirmed.
  if (PnConsultaChaveAcesso->Visible() &&
      !Trim(n->FieldByName("CHAVE_ACESSO_NFE")->AsString()).empty()) {
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
  // Only an NF-e is refused for what the authority said of its key.
  if (codigo != "55") ErroChaveAcessoSefaz = "N";
}

void TF_Nota_Entrada_Detalhe::exibePageControlInferior() {
  PageControl2->SetVisible(tbsTransporte->TabVisible || tbsContabil->TabVisible ||
                           tbsEnergia->TabVisible);
}

void TF_Nota_Entrada_Detalhe::DBEdit3Exit(TObject*) {
  TQuery* n = Nota();
  const std::string serie = Trim(DBEdit3->Text());
  if (!EmEdicao(n) || serie.empty()) return;
  Q_EspecieSerie->Close();
  Q_EspecieSerie->ParamByName("CODIGO").SetValue(
      n->FieldByName("CODIGO_MODELO_DOCUMENTO")->Value());
  Q_EspecieSerie->Open();
  if (Q_EspecieSerie->IsEmpty() || Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull()) return;
  auto f = AbreQuery(
      kSqlSerieFormatada,
      {{"SERIE", Variant(serie)}, {"CODIGO", n->FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()}});
  if (f->IsEmpty()) return;
  n->FieldByName("SERIE")->SetValue(f->FieldByName("SERIE_FORMATADA")->Value());
}

}  // namespace vorta
