#include "invoicing/U_Frete_CTRC_Nota.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota = nullptr;

namespace {

const char* const kPesquisaNotaSaida = R"sql(
SELECT /*PRG# 5129*/ NF.NUMERO "Nota Saida", NF.SERIE "Série",
       NF.DATA_EMISSAO "Data Emissão", NF.CHAVE_ACESSO "Chave de Acesso",
       NS.SEQUENCIAL_NOTA_SAIDA "Sequencial"
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND (NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2)
)sql";

// The outgoing note the row names, while it is the note of the typed number.
const char* const kNotaLigada = R"sql(
SELECT NF.CHAVE_ACESSO, NS.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL (+) = NS.ID_NOTA_FISCAL
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND NS.NOTA_SAIDA = :NOTA_SAIDA
)sql";

// The company's own electronic note of a typed number, with its outgoing note.
const char* const kNotaDoNumero = R"sql(
SELECT NF.CHAVE_ACESSO, NS.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.ID_NOTA_FISCAL (+) = NF.ID_NOTA_FISCAL
   AND NF.NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
   AND NF.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kPrimeiraNota = R"sql(
 SELECT /*PRG# 5129*/ T.MODELO_NF,
        DECODE(T.MODELO_NF, '55', 'NFe', 'NF Modelo 1A')MODELO_DESCRICAO
   FROM VORTA_PEC.FRETE_CTRC_NOTA T
  WHERE T.ID_FRETE_CTRC = :ID_FRETE_CTRC
)sql";

}  // namespace

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Frete CTRC - Notas Fiscais Transportadas";
  Width = 560;
  Height = 200;
  detalhe_ = dynamic_cast<TF_Fretes_CTRC_Detalhe*>(owner);
  TDataSource* ds = detalhe_ ? detalhe_->DS_FreteCTRCNota : nullptr;

  RG_Modelo = make<TDBRadioGroup>(this, "RG_Modelo", this);
  RG_Modelo->Caption = "  Espécie  ";
  RG_Modelo->Items.Add("NFe");
  RG_Modelo->Values.Add("55");
  RG_Modelo->Items.Add("NF Modelo 1A");
  RG_Modelo->Values.Add("1A");
  RG_Modelo->bind(ds, "MODELO_NF");
  RG_Modelo->OnClick = [this](TObject* s) { RG_ModeloClick(s); };

  auto painel = [this](const char* name, TWinControl* parent) {
    auto* p = make<TPanel>(this, name, parent);
    p->Top = 57;
    return p;
  };
  // Each field is read by the label beside it.
  auto edit = [this, ds](const char* name, TWinControl* parent, const char* campo,
                         const char* rotulo) {
    auto* e = make<TDBEdit>(this, name, parent);
    e->bind(ds, campo);
    RotuloDe(this, std::string("Label") + (name + 6), e, rotulo);
    return e;
  };
  Panel_1A = painel("Panel_1A", this);
  DBEdit_DataEmissao = edit("DBEdit_DataEmissao", Panel_1A, "DATA_EMISSAO", "Data Emissão");
  DBEdit_CFOP = edit("DBEdit_CFOP", Panel_1A, "CODIGO_NATUREZA_OPERACAO", "CFOP");
  DBEdit_Serie = edit("DBEdit_Serie", Panel_1A, "SERIE", "Série");
  DBEdit_Documento = edit("DBEdit_Documento", Panel_1A, "NUMERO_DOCUMENTO", "Documento");
  DBEdit_BaseICMS = edit("DBEdit_BaseICMS", Panel_1A, "BASE_CALCULO_ICMS", "BC Cálculo ICMS");
  DBEdit_ICMS = edit("DBEdit_ICMS", Panel_1A, "VALOR_ICMS", "ICMS");
  DBEdit_BaseICMSST =
      edit("DBEdit_BaseICMSST", Panel_1A, "BASE_CALCULO_ICMS_ST", "BC Cálculo ICMS ST");
  DBEdit_ICMSST = edit("DBEdit_ICMSST", Panel_1A, "VALOR_ICMS_ST", "ICMS ST");
  DBEdit_TotalProdutos = edit("DBEdit_TotalProdutos", Panel_1A, "VALOR_PRODUTOS", "Total Produtos");
  DBEdit_TotalNF = edit("DBEdit_TotalNF", Panel_1A, "VALOR_TOTAL_NF", "Total NF");

  Panel_NFe = painel("Panel_NFe", this);
  DBCheckBox_Propria = make<TDBCheckBox>(this, "DBCheckBox_Propria", Panel_NFe);
  DBCheckBox_Propria->Caption = "Nota Fiscal Própria";
  DBCheckBox_Propria->ValueChecked = "1";
  DBCheckBox_Propria->ValueUnchecked = "0";
  DBCheckBox_Propria->bind(ds, "NOTA_FISCAL_PROPRIA");
  DBCheckBox_Propria->OnClick = [this](TObject* s) { DBCheckBox_PropriaClick(s); };
  Panel_Propria = make<TPanel>(this, "Panel_Propria", Panel_NFe);
  DBEdit_NotaSaida = edit("DBEdit_NotaSaida", Panel_Propria, "NUMERO_DOCUMENTO", "Nota Saída");
  DBEdit_NotaSaida->OnExit = [this](TObject* s) { DBEdit_NotaSaidaExit(s); };
  SB_NotaSaida = make<TSpeedButton>(this, "SB_NotaSaida", Panel_Propria);
  SB_NotaSaida->OnClick = [this](TObject* s) { SB_NotaSaidaClick(s); };
  Label_Chave = make<TLabel>(this, "Label_Chave", Panel_Propria);
  Panel_Chave = make<TPanel>(this, "Panel_Chave", Panel_NFe);
  Panel_Chave->Top = 25;
  DBEdit_ChaveAcesso =
      edit("DBEdit_ChaveAcesso", Panel_Chave, "CHAVE_ACESSO_NFE", "Chave Acesso NFe");
}

TF_Frete_CTRC_Nota::~TF_Frete_CTRC_Nota() {
  if (F_Frete_CTRC_Nota == this) F_Frete_CTRC_Nota = nullptr;
}

void TF_Frete_CTRC_Nota::MostraPaineis() {
  const bool modelo1A = MainTable->FieldByName("MODELO_NF")->AsString() == "1A";
  modelo_ = MainTable->FieldByName("MODELO_NF")->AsString();
  Panel_1A->SetVisible(modelo1A);
  Panel_NFe->SetVisible(!modelo1A);
  Height = modelo1A ? 300 : 200;
  const bool propria = MainTable->FieldByName("NOTA_FISCAL_PROPRIA")->AsString() == "1";
  Panel_Propria->SetVisible(propria);
  Panel_Chave->SetVisible(!propria);
}

void TF_Frete_CTRC_Nota::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  Label_Chave->Caption = MainTable->FieldByName("CHAVE_ACESSO")->AsString();
  MostraPaineis();
}

void TF_Frete_CTRC_Nota::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_DetailGrid2::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F3 && ActiveControl() == DBEdit_NotaSaida) {
    Key = 0;
    SB_NotaSaida->Click();
  }
}

void TF_Frete_CTRC_Nota::RG_ModeloClick(TObject*) {
  if (!MainTable || !MainTable->Active() || !Visible()) return;
  const int i = RG_Modelo->ItemIndex();
  const std::string escolhido = i < 0 ? std::string() : RG_Modelo->Values.Get(i);
  if (escolhido == modelo_) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("MODELO_NF")->SetAsString(escolhido);
  for (const char* campo :
       {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE", "SERIE",
        "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
        "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
    MainTable->FieldByName(campo)->Clear();
  MostraPaineis();
}

void TF_Frete_CTRC_Nota::DBCheckBox_PropriaClick(TObject*) {
  if (!MainTable || !MainTable->Active() || !Visible()) return;
  MostraPaineis();
}

void TF_Frete_CTRC_Nota::SB_NotaSaidaClick(TObject*) {
  if (DBEdit_NotaSaida->CanFocus()) DBEdit_NotaSaida->SetFocus();
  const Variant sequencial = PesquisaGlobal2(kPesquisaNotaSaida, 5, pgWordSearch, 2, 1);
  if (sequencial.IsNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(sequencial);
  MainTable->FieldByName("NUMERO_DOCUMENTO")
      ->SetValue(BuscaValorCampo("VORTA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA",
                                 sequencial));
  DBEdit_NotaSaidaExit(this);
}

void TF_Frete_CTRC_Nota::DBEdit_NotaSaidaExit(TObject*) {
  const std::string numero = Trim(DBEdit_NotaSaida->Text());
  std::string chave;
  // The row carries the note whose key it shows: a picked note keeps its
  // link while its number stands; a number typed over it names the
  // company's own note of that number, or none.
  Variant nota;
  if (!numero.empty()) {
    // A number that is not whole is the clerk's typing error.
    const double documento = StrToInt(numero);
    auto q = AbreQuery(kNotaLigada, {{"SEQUENCIAL_NOTA_SAIDA",
                                      MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()},
                                     {"NOTA_SAIDA", Variant(documento)}});
    if (q->IsEmpty())
      q = AbreQuery(kNotaDoNumero,
                    {{"NUMERO_DOCUMENTO", Variant(documento)}, {"CODIGO_EMPRESA", Empresa()}});
    if (!q->IsEmpty()) {
      chave = q->FieldByName("CHAVE_ACESSO")->AsString();
      nota = q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    }
  }
  Label_Chave->Caption = chave;
  MainTable->FieldByName("CHAVE_ACESSO")->SetAsString(chave);
  if (MainTable->State() != dsBrowse)
    MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
}

Variant TF_Frete_CTRC_Nota::Empresa() const {
  if (detalhe_ && detalhe_->MainTable && detalhe_->MainTable->Active())
    return detalhe_->MainTable->FieldByName("CODIGO_EMPRESA")->Value();
  return Variant();
}

void TF_Frete_CTRC_Nota::NotaAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("MODELO_NF")->SetAsString("55");
  DataSet.FieldByName("NOTA_FISCAL_PROPRIA")->SetAsFloat(1);
  DataSet.FieldByName("ID_FRETE_CTRC_NOTA")
      ->SetAsFloat(ProximoSequencial("VORTA_PEC.SQ_FRETE_CTRC_NOTA"));
  if (detalhe_ && detalhe_->MainTable)
    DataSet.FieldByName("ID_FRETE_CTRC")
        ->SetValue(detalhe_->MainTable->FieldByName("ID_FRETE_CTRC")->Value());
}

void TF_Frete_CTRC_Nota::NotaBeforePost(TDataSet& DataSet) {
  if (DataSet.FieldByName("MODELO_NF")->AsString() == "1A")
    DataSet.FieldByName("NOTA_FISCAL_PROPRIA")->SetAsFloat(0);
  auto primeira =
      AbreQuery(kPrimeiraNota, {{"ID_FRETE_CTRC", DataSet.FieldByName("ID_FRETE_CTRC")->Value()}});
  if (!primeira->IsEmpty() && primeira->FieldByName("MODELO_NF")->AsString() !=
                                  DataSet.FieldByName("MODELO_NF")->AsString()) {
    Recusa(
        "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) "
        "cadastras com a espécie " +
            primeira->FieldByName("MODELO_DESCRICAO")->AsString() +
            "!\rSomente é possível inserir notas com a mesma espécie.",
        mtError);
  }
}

}  // namespace vorta
