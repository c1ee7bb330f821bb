/*
 * Copies a bar-code type and its layout fields to the bank the user chooses. The destination is
 * typed or searched, and its name is shown when the field is left. OK confirms that the bank
 * exists, then runs CopiaTipo in a transaction, which inserts a new type and one new row for each
 * field of the source. The source rows are only read.
 */
#include "finance/bancos/U_Copia_Config_Boleto.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Copia_Config_Boleto* F_Copia_Config_Boleto = nullptr;

namespace {

const char* const kSqlPesquisaBancoCopiaConfigBoleto = R"sql(
SELECT /*PRG #3564*/ Nome "Nome", codigo_banco "Código" FROM VORTA_FIN.Banco
)sql";

const char* const kSqlTipoOrigem = R"sql(
SELECT /*PRG #3564*/ ID_TIPO_CODBAR, DESCRICAO
  FROM VORTA_FIN.TIPO_CODBAR
 WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR_ORIGEM
)sql";

// The copy is inserted with CODIGO_BARRA_PADRAO 0 whatever the source holds, so it does not arrive
// as the bank's default type.
const char* const kSqlInsereTipo = R"sql(
INSERT /*PRG #3564*/ INTO VORTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO_DESTINO, :DESCRICAO, 0)
)sql";

const char* const kSqlCamposOrigem = R"sql(
SELECT /*PRG #3564*/ ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO
  FROM VORTA_FIN.CONFIG_BOLETO
 WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR_ORIGEM
)sql";

const char* const kSqlInsereCampo = R"sql(
INSERT /*PRG #3564*/ INTO VORTA_FIN.CONFIG_BOLETO
  (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO,
   TAMANHO, TIPO)
VALUES (:SEQUENCIAL_CONFIG_BOLETO, :CODIGO_BANCO_DESTINO, :ID_TIPO_CODBAR, :ORDEM, :DESCRICAO,
        :NOME_CAMPO, :POSICAO, :TAMANHO, :TIPO)
)sql";

// What the copy writes, a new type and its fields, or nothing when the
// source type is gone.
void CopiaTipo(const Variant& destino, const Variant& origem) {
  Owned<TQuery> tipo = AbreQuery(kSqlTipoOrigem, {{"ID_TIPO_CODBAR_ORIGEM", origem}});
  if (tipo->IsEmpty()) return;
  // The new id is drawn once and kept, because every field row below must carry the same id as the
  // type row. The type is inserted before its fields.
  const Variant novo(ProximoSequencial("VORTA_FIN.SQ_TIPO_CODBAR"));
  ExecutaSQL(kSqlInsereTipo, {{"ID_TIPO_CODBAR", novo},
                              {"CODIGO_BANCO_DESTINO", destino},
                              {"DESCRICAO", tipo->FieldByName("DESCRICAO")->AsVariant()}});
  Owned<TQuery> campos = AbreQuery(kSqlCamposOrigem, {{"ID_TIPO_CODBAR_ORIGEM", origem}});
  for (campos->First(); !campos->Eof(); campos->Next()) {
    // These three values differ from the source row: each field gets its own sequence number, and
    // all of them get the destination bank and the new type.
    std::vector<std::pair<std::string, Variant>> valores = {
        {"SEQUENCIAL_CONFIG_BOLETO", Variant(ProximoSequencial("VORTA_FIN.SQ_CONFIG_BOLETO"))},
        {"CODIGO_BANCO_DESTINO", destino},
        {"ID_TIPO_CODBAR", novo}};
    // Each name serves as a column of kSqlCamposOrigem and as a parameter of kSqlInsereCampo. A
    // field added to the copy has to be added to both statements and to this list.
    for (const char* c : {"ORDEM", "DESCRICAO", "NOME_CAMPO", "POSICAO", "TAMANHO", "TIPO"})
      valores.emplace_back(c, campos->FieldByName(c)->AsVariant());
    ExecutaSQL(kSqlInsereCampo, valores);
  }
}

}  // namespace

TCF_Copia_Config_Boleto::TCF_Copia_Config_Boleto(TComponent* owner) : TFilter(owner) {
  Caption = "Copiar Configuração do Boleto de um Banco para Outro";
  Tag = 3564;
  Label1 = Rotulo(this, "Label1", this, "Banco Origem");
  L_BancoOrigem = Rotulo(this, "L_BancoOrigem", this, "");
  Label2 = Rotulo(this, "Label2", this, "Tipo CodBar");
  L_TipoCodBarOrigem = Rotulo(this, "L_TipoCodBarOrigem", this, "");
  edtBanco = make<TNumEdit>(this, "edtBanco", this);
  Label3 = RotuloDe(this, "Label3", edtBanco, "Banco Destino");
  btnBanco = Botao(this, "btnBanco", this, "", "Pesquisa Banco");
  L_BancoDestino = Rotulo(this, "L_BancoDestino", this, "");
}

// The base class creates the controls; this one gives them behaviour, with F3 in the bank field
// opening the same search as the button.
TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent* owner) : TCF_Copia_Config_Boleto(owner) {
  btnBanco->OnClick = [this](TObject* s) { btnBancoClick(s); };
  edtBanco->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    if (key == VK_F3) btnBancoClick(s);
  };
  edtBanco->OnExit = [this](TObject* s) { edtBancoExit(s); };
}

void TF_Copia_Config_Boleto::btnBancoClick(TObject*) {
  const Variant codigo =
      F_PesquisaGlobal5->Open(kSqlPesquisaBancoCopiaConfigBoleto, 2, "", pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  edtBanco->SetValue(codigo.AsFloat());
  // The search sets the number from code, so the exit handler is called directly to refresh the
  // bank name.
  edtBancoExit(edtBanco);
}

void TF_Copia_Config_Boleto::edtBancoExit(TObject*) {
  // Zero counts as no bank: the name is blanked without a query.
  const double codigo = edtBanco->Value();
  L_BancoDestino->Caption =
      codigo == 0
          ? std::string()
          : BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", Variant(codigo)).AsString();
}

void TF_Copia_Config_Boleto::B_OKClick(TObject*) {
  // Focus is taken off the controls before the bank number is read.
  SetActiveControl(nullptr);
  const Variant destino(edtBanco->Value());
  // Looks the code up by itself: null means no such bank. The form then stays open with the cursor
  // back on the number, and nothing has been written.
  if (BuscaValorCampo("VORTA_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", destino).IsNull()) {
    Application().MessageBox("Banco Destino informado (" + edtBanco->Text() +
                                 ") não encontrado !\nInforme um Banco válido!",
                             ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    edtBanco->SetFocus();
    return;
  }
  try {
    // The type and its fields share one transaction, so they are written as a unit and not as a
    // type with part of its layout. idTipoCodBarOrigem must already hold the source type when OK
    // is pressed.
    NaTransacao(*DataModule_Library->Database1,
                [&] { CopiaTipo(destino, Variant(idTipoCodBarOrigem)); });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Application().MessageBox(
        std::string("Problemas ao Copiar Tipo. Processo Cancelado!\n\n") + e.what(),
        ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  }
  // Reached after a successful copy and also after the failure message is dismissed.
  Close();
}

}  // namespace vorta
