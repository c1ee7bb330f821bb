/*
 * Sets the scale's weight against what the romaneios of the same weighing shipped, and lets an
 * authorised user release the difference. AbrePesagem must be called before the window is shown:
 * it opens the weighing and then the two queries that depend on it. FormShow fills the captions
 * and keeps the result in Diferenca, which btnLiberarClick later hands to the justification form.
 * The window ends with mrOk when that justification was stored.
 */
#include "invoicing/U_VerificaPeso.h"

#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "invoicing/U_Verifica_Senha.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"

namespace vorta {

TF_VerificaPeso* F_VerificaPeso = nullptr;

namespace {

// The weighing of the romaneio to invoice and what it shipped, counting its
// child romaneios. What one romaneio (RO, with its company's sales
// parameters PA) shipped: only shipped items of shipped orders; hooks weigh
// only when the romaneio carries rail-loaded products.
const char* const kPesagem = R"sql(
SELECT /*PRG# 4405*/ P.ID_PESAGEM,
       P.ID_PESAGEM || ' - ' || P.PLACA || ' - ' ||
       TO_CHAR(P.DATA_PESO_BRUTO, 'DD/MM/YYYY HH24:MI') PESAGEM,
       NVL(P.PESO_LIQUIDO, 0) PESO_LIQUIDO_PESAGEM, NVL(P.TARA, 0) TARA_PESAGEM,
       NVL(P.PESO_BRUTO, 0) PESO_BRUTO_PESAGEM,
       NVL(P.PESAGEM_LOCAL_EMBARQUE, 0) PESAGEM_LOCAL_EMBARQUE,
       NVL(P.PESO_BRUTO_PARCIAL, 0) PESO_BRUTO_PARCIAL, P.LOCAL_PESAGEM_PARCIAL,
       P.LOCAL_PESAGEM_FINAL,
       R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA,
       R.SEQUENCIAL_ROMANEIO || ' - ' || TO_CHAR(R.DATA_SAIDA, 'DD/MM/YYYY') ROMANEIO,
       NVL(R.DIFERENCA_PESO, 0) DIFERENCA_PESO,
       X.CAIXAS QTDE_CAIXAS_ROMANEIO, X.LIQUIDO PESO_LIQUIDO_ROMANEIO,
       X.GANCHO QUANTIDADE_GANCHO, X.PALLET QUANTIDADE_PALLET,
       X.BRUTO + X.GANCHO + X.PALLET PESO_BRUTO_ROMANEIO
  FROM VORTA_VEN.ROMANEIO R, VORTA_PEC.PESAGEM P,
       (SELECT Y.GRUPO, SUM(Y.CAIXAS) CAIXAS, SUM(Y.LIQUIDO) LIQUIDO,
               SUM(Y.GANCHO) GANCHO, SUM(Y.PALLET) PALLET, SUM(Y.BRUTO) BRUTO
          FROM (SELECT NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) GRUPO,
                     (SELECT NVL(SUM(IP.QUANTIDADE_PESO_BRUTO), 0)
                        FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP
                       WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                         AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                         AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1) BRUTO,
                     (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0)
                        FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP
                       WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                         AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                         AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1) LIQUIDO,
                     (SELECT NVL(SUM(IP.QUANTIDADE_EXPEDIDO), 0)
                        FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP
                       WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                         AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                         AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1) CAIXAS,
                     CASE WHEN EXISTS (SELECT 1
                                         FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP,
                                              VORTA_VEN.PRODUTO PR
                                        WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                                          AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                                          AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                                          AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1
                                          AND PR.LOCAL_EMBARQUE = 2)
                          THEN NVL(RO.QUANTIDADE_GANCHO, 0) * NVL(PA.PESO_MEDIO_GANCHO, 0)
                          ELSE 0 END GANCHO,
                     NVL(RO.QUANTIDADE_PALLET, 0) * NVL(PA.PESO_MEDIO_PALLET, 0) PALLET
                  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.PARAMETROS PA
                 WHERE PA.CODIGO_EMPRESA (+) = RO.CODIGO_EMPRESA) Y
         GROUP BY Y.GRUPO) X
 WHERE P.ID_PESAGEM = R.ID_PESAGEM
   AND X.GRUPO = R.SEQUENCIAL_ROMANEIO
   AND R.SEQUENCIAL_ROMANEIO = :romaneio
)sql";

// What every romaneio of the weighing shipped, the same way.
const char* const kPesoRomaneios = R"sql(
SELECT /*PRG# 4405*/ NVL(SUM(X.GANCHO), 0) PESO_TOTAL_GANCHO,
       NVL(SUM(X.PALLET), 0) PESO_TOTAL_PALLET,
       NVL(SUM(X.CAIXAS), 0) QUANTIDADE_EXPEDIDO,
       NVL(SUM(X.LIQUIDO), 0) QUANTIDADE_PESO,
       NVL(SUM(X.DIFERENCA_PESO), 0) DIFERENCA_PESO,
       NVL(SUM(X.BRUTO + X.GANCHO + X.PALLET), 0) PESO_TOTAL_EXPEDIDO,
       SUBSTR(VORTA_VEN.CONCATENA_ROMANEIO(:id_pesagem), 1, 200) ROMANEIO
  FROM (SELECT RO.SEQUENCIAL_ROMANEIO, RO.DIFERENCA_PESO,
               (SELECT NVL(SUM(IP.QUANTIDADE_PESO_BRUTO), 0)
                  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP
                 WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                   AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1) BRUTO,
               (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0)
                  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP
                 WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                   AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1) LIQUIDO,
               (SELECT NVL(SUM(IP.QUANTIDADE_EXPEDIDO), 0)
                  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP
                 WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                   AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1) CAIXAS,
               CASE WHEN EXISTS (SELECT 1
                                   FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP,
                                        VORTA_VEN.PRODUTO PR
                                  WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                                    AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                                    AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                                    AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1
                                    AND PR.LOCAL_EMBARQUE = 2)
                    THEN NVL(RO.QUANTIDADE_GANCHO, 0) * NVL(PA.PESO_MEDIO_GANCHO, 0)
                    ELSE 0 END GANCHO,
               NVL(RO.QUANTIDADE_PALLET, 0) * NVL(PA.PESO_MEDIO_PALLET, 0) PALLET
          FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.PARAMETROS PA
         WHERE PA.CODIGO_EMPRESA (+) = RO.CODIGO_EMPRESA
           AND ((RO.ID_PESAGEM = :id_pesagem AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NULL)
                OR RO.SEQUENCIAL_ROMANEIO_MESTRE IN
                   (SELECT M.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO M
                     WHERE M.ID_PESAGEM = :id_pesagem
                       AND M.SEQUENCIAL_ROMANEIO_MESTRE IS NULL))) X
)sql";

// Both limits must be above zero or no row comes back. A fleet type with a maximum of 300 and a
// minimum of 0 is therefore ignored as a whole, and the release falls back to the company's pair
// instead of mixing the two. A vehicle without equipment or fleet type gives no row either.
const char* const kPesoTipoFrota = R"sql(
SELECT /*PRG# 4405*/ TF.PESO_MAXIMO_FROTA_BALANCAO, TF.PESO_MINIMO_FROTA_BALANCAO
  FROM VORTA_VEN.ROMANEIO RO, VORTA_FRO.EQUIPAMENTO EQ, VORTA_FRO.TIPO_FROTA TF
 WHERE EQ.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO
   AND TF.ID_TIPO_FROTA = EQ.ID_TIPO_FROTA
   AND RO.SEQUENCIAL_ROMANEIO = :romaneio
   AND TF.PESO_MAXIMO_FROTA_BALANCAO > 0
   AND TF.PESO_MINIMO_FROTA_BALANCAO > 0
)sql";

// A user name without an employee row yields an empty result, which btnLiberarClick treats like a
// missing permission.
const char* const kPermissao = R"sql(
SELECT F.LIBERA_CARREGAMENTO_DIVERGENTE FROM VORTA_RH.FUNCIONARIO F
 WHERE F.USERNAME = :USERNAME
)sql";

// What the weighing's romaneios shipped from one loading place (1 boxes, 2 rail).
const char* const kEmbarcadoNoLocal = R"sql(
SELECT NVL(SUM(IP.QUANTIDADE_PESO_BRUTO), 0) BRUTO
  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP,
       VORTA_VEN.PRODUTO PR
 WHERE ((RO.ID_PESAGEM = :ID_PESAGEM AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NULL)
        OR RO.SEQUENCIAL_ROMANEIO_MESTRE IN
           (SELECT M.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO M
             WHERE M.ID_PESAGEM = :ID_PESAGEM AND M.SEQUENCIAL_ROMANEIO_MESTRE IS NULL))
   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND PD.EXPEDIDO = 1 AND IP.EXPEDIDO = 1
   AND PR.LOCAL_EMBARQUE = :LOCAL
)sql";

// Without limits of its fleet type the vehicle takes the company's.
const char* const kLimitesEmpresa = R"sql(
SELECT NVL(PESO_MAXIMO_BALANCAO, 0) MAXIMO, NVL(PESO_MINIMO_BALANCAO, 0) MINIMO
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

std::string Kg(double v) { return FormatFloat("###,###,##0.000", v); }

// The window with both difference boxes; each show takes off the one it hides.
constexpr int kAlturaVerificaPeso = 420;

}  // namespace

// Gives code outside this file the same weights the window uses. Items of 1000 kg gross, 10 hooks
// of 3 kg and 4 pallets of 25 kg total 1000 + 30 + 100 = 1130; without a shipped rail product the
// hooks drop out and it is 1100. A child romaneio is counted through its master's weighing, not
// its own. The parameter id_pesagem occurs three times in the text under one name.
std::string SqlPesoRomaneios() { return kPesoRomaneios; }

// Callers must expect an empty result, which means that the fleet type sets no usable limits.
std::string SqlPesoTipoFrota() { return kPesoTipoFrota; }

TF_VerificaPeso::TF_VerificaPeso(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Verificação de Pesos";
  // The height with both difference boxes in place; FormShow sets the real one on each opening
  // that has a weighing.
  Height = kAlturaVerificaPeso;

  auto grupo = [this](const char* name, const char* caption) {
    auto* g = make<TGroupBox>(this, name, this);
    g->Caption = caption;
    return g;
  };
  // Each figure follows the caption that says what it is; the differences
  // say it in their own text.
  auto rotulo = [this](const char* name, TGroupBox* g, const char* titulo = nullptr) {
    // Skips the three letters "lbl" to name the caption after its figure: "lblTaraPesagem" gets
    // "capTaraPesagem". A name passed here must therefore keep a three-letter prefix. The caption
    // is created before the figure it belongs to.
    if (titulo) Rotulo(this, std::string("cap") + (name + 3), g, titulo);
    return make<TLabel>(this, name, g);
  };

  grpPesagem = grupo("grpPesagem", "Pesagem");
  lblPesagem = rotulo("lblPesagem", grpPesagem, "Descrição");
  lblPesoLiquidoPesagem = rotulo("lblPesoLiquidoPesagem", grpPesagem, "Peso Líquido");
  lblTaraPesagem = rotulo("lblTaraPesagem", grpPesagem, "Tara");
  lblPesoBrutoPesagem = rotulo("lblPesoBrutoPesagem", grpPesagem, "Peso Bruto");
  grpRomaneio = grupo("grpRomaneio", "Romaneio a Faturar");
  lblRomaneio = rotulo("lblRomaneio", grpRomaneio, "Romaneio");
  lblPesoLiquidoRomaneio = rotulo("lblPesoLiquidoRomaneio", grpRomaneio, "Peso Líquido");
  lblCaixasRomaneio = rotulo("lblCaixasRomaneio", grpRomaneio, "Caixas");
  lblPesoBrutoRomaneio = rotulo("lblPesoBrutoRomaneio", grpRomaneio, "Peso Bruto");
  lblGanchoRomaneio = rotulo("lblGanchoRomaneio", grpRomaneio, "Ganchos");
  lblPalletRomaneio = rotulo("lblPalletRomaneio", grpRomaneio, "Pallets");
  grpMesmaPesagem = grupo("grpMesmaPesagem", "Romaneios da Mesma Pesagem");
  lblGanchoPesagem = rotulo("lblGanchoPesagem", grpMesmaPesagem, "Ganchos");
  lblLiquidoPesagem = rotulo("lblLiquidoPesagem", grpMesmaPesagem, "Peso Líquido");
  lblPalletPesagem = rotulo("lblPalletPesagem", grpMesmaPesagem, "Pallets");
  lblCaixasPesagem = rotulo("lblCaixasPesagem", grpMesmaPesagem, "Caixas");
  lblBrutoPesagem = rotulo("lblBrutoPesagem", grpMesmaPesagem, "Peso Bruto");
  lblRomaneiosPesagem = rotulo("lblRomaneiosPesagem", grpMesmaPesagem, "Romaneios");
  grpDiferenca = grupo("grpDiferenca", "Diferença");
  // This height and the 90 of the other box are also used by FormShow to work out the window's
  // height, so changing one resizes the window as well.
  grpDiferenca->Height = 60;
  lblDiferenca = rotulo("lblDiferenca", grpDiferenca);
  lblDiferencaExplicacao = rotulo("lblDiferencaExplicacao", grpDiferenca);
  lblDiferencaExplicacao->Caption = "(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)";
  grpDiferencaLocal = grupo("grpDiferencaLocal", "Diferença");
  grpDiferencaLocal->Height = 90;
  lblDiferencaCaixaria = rotulo("lblDiferencaCaixaria", grpDiferencaLocal);
  lblDiferencaTendal = rotulo("lblDiferencaTendal", grpDiferencaLocal);
  lblDiferencaTotal = rotulo("lblDiferencaTotal", grpDiferencaLocal);

  btnLiberar = make<TButton>(this, "btnLiberar", this);
  btnLiberar->Caption = "Liberar Divergência";
  btnLiberar->OnClick = [this](TObject* s) { btnLiberarClick(s); };

  auto query = [this](const char* name) { return QueryDaTela(this, name); };
  Q_Pesagem = query("Q_Pesagem");
  Q_Pesagem->SQL.SetText(kPesagem);

  Q_PesoRomaneios = query("Q_PesoRomaneios");
  Q_PesoRomaneios->SQL.SetText(SqlPesoRomaneios());

  Q_PesoTipoFrota = query("Q_PesoTipoFrota");
  Q_PesoTipoFrota->SQL.SetText(SqlPesoTipoFrota());

  Q_Permissao = query("Q_Permissao");
  Q_Permissao->SQL.SetText(kPermissao);
}

TF_VerificaPeso::~TF_VerificaPeso() {
  if (F_VerificaPeso == this) F_VerificaPeso = nullptr;
}

// The romaneio must be a master or stand alone. The query groups weights under the master, so
// asking for child 12 of master 10 looks for a group 12 and finds nothing. A romaneio without a
// weighing gives no row either. The order matters, since the second step takes its parameters from
// the row opened here.
void TF_VerificaPeso::AbrePesagem(double Romaneio) {
  Q_Pesagem->Close();
  Q_Pesagem->ParamByName("romaneio").SetAsFloat(Romaneio);
  Q_Pesagem->Open();
  AbrePesoRomaneios();
}

// Runs both dependent queries again for the current weighing, so it also serves as a refresh
// before a release. The shipped weights cover the entire weighing, while the fleet limits come
// from the vehicle of the one romaneio asked for.
void TF_VerificaPeso::AbrePesoRomaneios() {
  Q_PesoRomaneios->Close();
  Q_PesoRomaneios->ParamByName("id_pesagem")
      .SetValue(Q_Pesagem->FieldByName("ID_PESAGEM")->Value());
  Q_PesoRomaneios->Open();
  Q_PesoTipoFrota->Close();
  Q_PesoTipoFrota->ParamByName("romaneio")
      .SetValue(Q_Pesagem->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_PesoTipoFrota->Open();
}

void TF_VerificaPeso::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // With no weighing there is nothing to compare or to release. The button goes off because its
  // handler reads the weighing's fields, and the return keeps the code below from reading fields
  // of an empty result.
  if (!Q_Pesagem->Active() || Q_Pesagem->IsEmpty()) {
    btnLiberar->SetEnabled(false);
    return;
  }
  auto p = [this](const char* c) { return Q_Pesagem->FieldByName(c); };
  auto r = [this](const char* c) { return Q_PesoRomaneios->FieldByName(c); };
  lblPesagem->Caption = p("PESAGEM")->AsString();
  lblPesoLiquidoPesagem->Caption = Kg(p("PESO_LIQUIDO_PESAGEM")->AsFloat());
  lblTaraPesagem->Caption = Kg(p("TARA_PESAGEM")->AsFloat());
  lblPesoBrutoPesagem->Caption = Kg(p("PESO_BRUTO_PESAGEM")->AsFloat());
  lblRomaneio->Caption = p("ROMANEIO")->AsString();
  lblCaixasRomaneio->Caption = p("QTDE_CAIXAS_ROMANEIO")->AsString();
  lblPesoLiquidoRomaneio->Caption = Kg(p("PESO_LIQUIDO_ROMANEIO")->AsFloat());
  lblPesoBrutoRomaneio->Caption = Kg(p("PESO_BRUTO_ROMANEIO")->AsFloat());
  lblGanchoRomaneio->Caption = Kg(p("QUANTIDADE_GANCHO")->AsFloat());
  lblPalletRomaneio->Caption = Kg(p("QUANTIDADE_PALLET")->AsFloat());
  lblGanchoPesagem->Caption = Kg(r("PESO_TOTAL_GANCHO")->AsFloat());
  lblLiquidoPesagem->Caption = Kg(r("QUANTIDADE_PESO")->AsFloat());
  lblPalletPesagem->Caption = Kg(r("PESO_TOTAL_PALLET")->AsFloat());
  lblCaixasPesagem->Caption = r("QUANTIDADE_EXPEDIDO")->AsString();
  lblBrutoPesagem->Caption = Kg(r("PESO_TOTAL_EXPEDIDO")->AsFloat());
  lblRomaneiosPesagem->Caption = r("ROMANEIO")->AsString();

  // Compares against all romaneios of the weighing, not just the one to invoice, because the scale
  // weighed them together. A net weight of 10000 against 10150 shipped gives -150: negative means
  // more was shipped than weighed.
  Diferenca = p("PESO_LIQUIDO_PESAGEM")->AsFloat() - r("PESO_TOTAL_EXPEDIDO")->AsFloat();
  lblDiferenca->Caption = Kg(Diferenca);
  // A weighing taken in two places shows the difference of each place; the
  // window loses the height of the box it does not show.
  const bool porLocal = p("PESAGEM_LOCAL_EMBARQUE")->AsFloat() == 1;
  grpDiferenca->SetVisible(!porLocal);
  grpDiferencaLocal->SetVisible(porLocal);
  if (porLocal) {
    // Places are numbered as in the products' LOCAL_EMBARQUE: 1 for boxes, 2 for the rail.
    lblDiferencaCaixaria->Caption = "Caixaria " + Kg(DiferencaNoLocal(1)) + " Kg";
    lblDiferencaTendal->Caption = "Tendal " + Kg(DiferencaNoLocal(2)) + " Kg";
    // The total is the difference stored on the romaneio, not a sum of the two lines above.
    lblDiferencaTotal->Caption = "Total " + Kg(p("DIFERENCA_PESO")->AsFloat()) + " Kg";
    // Counted from the constant and not from the current height, so showing the window again does
    // not shrink it further: 420 - 60 = 360 here, 420 - 90 = 330 in the other case.
    Height = kAlturaVerificaPeso - grpDiferenca->Height;
  } else {
    Height = kAlturaVerificaPeso - grpDiferencaLocal->Height;
  }
}

// Splits the load by where it was put on. The truck is weighed empty, partly loaded and full: the
// partial weight less the tare belongs to the first place, the final gross less the partial to the
// second. With a tare of 8000, a partial of 13000 and a gross of 20000, the first place loaded
// 5000 and the second 7000. If the first is place 1 and shipped 4900 of goods and 80 of pallets,
// the result is 5000 - 4980 = 20.
double TF_VerificaPeso::DiferencaNoLocal(int Local) {
  auto p = [this](const char* c) { return Q_Pesagem->FieldByName(c); };
  const double parcial = p("PESO_BRUTO_PARCIAL")->AsFloat();
  // Without a partial weight the load cannot be split, so the place shows zero rather than a
  // difference against nothing.
  if (parcial <= 0) return 0;
  double balanca = 0;
  // The null tests come first so that a weighing place left blank is not compared as if it were a
  // number.
  if (!p("LOCAL_PESAGEM_PARCIAL")->IsNull() && p("LOCAL_PESAGEM_PARCIAL")->AsInteger() == Local)
    balanca = parcial - p("TARA_PESAGEM")->AsFloat();
  else if (!p("LOCAL_PESAGEM_FINAL")->IsNull() && p("LOCAL_PESAGEM_FINAL")->AsInteger() == Local)
    balanca = p("PESO_BRUTO_PESAGEM")->AsFloat() - parcial;

  // Follows the same rule for masters and children as the total query, narrowed to the products of
  // one loading place.
  auto embarcado =
      AbreQuery(kEmbarcadoNoLocal, {{"ID_PESAGEM", p("ID_PESAGEM")->Value()}, {"LOCAL", Local}});
  // Goods alone so far; the weight of hooks or pallets is added next from Q_PesoRomaneios, which
  // must therefore be open. Both are totals of the weighing, like the goods.
  double saiu = embarcado->FieldByName("BRUTO")->AsFloat();
  // Hooks hang at the rail; pallets carry the boxes.
  saiu += Local == 2 ? Q_PesoRomaneios->FieldByName("PESO_TOTAL_GANCHO")->AsFloat()
                     : Q_PesoRomaneios->FieldByName("PESO_TOTAL_PALLET")->AsFloat();
  return balanca - saiu;
}

void TF_VerificaPeso::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_Single_Form::FormClose(Sender, Action);
  // With the weighing closed, a later show that was not preceded by AbrePesagem takes the early
  // return in FormShow instead of presenting the previous romaneio's figures.
  Q_Pesagem->Close();
  Q_PesoRomaneios->Close();
}

void TF_VerificaPeso::btnLiberarClick(TObject*) {
  // Covers calls that reach the handler while the button is off, as FormShow leaves it when there
  // is no weighing.
  if (!btnLiberar->Enabled()) return;
  Owned<TF_Verifica_Senha> senha(make<TF_Verifica_Senha>(this, "F_Verifica_Senha"));
  senha->ShowModal();
  if (!senha->Conectou) return;
  // The release is signed by whoever identified themselves in the password dialog, who need not be
  // the user of the session. This name is checked for the permission, stored with the
  // justification and used to find the superiors.
  const std::string usuario = senha->Usuario->Text();

  Q_Permissao->Close();
  Q_Permissao->ParamByName("USERNAME").SetAsString(usuario);
  Q_Permissao->Open();
  // Refuses both a user without an employee row and one whose flag is not exactly 1. The emptiness
  // test comes first so that the field is read only when there is a row.
  if (Q_Permissao->IsEmpty() ||
      Q_Permissao->FieldByName("LIBERA_CARREGAMENTO_DIVERGENTE")->AsFloat() != 1) {
    MessageDlg("Usuário sem permissão para Liberar Divergência de Peso!", mtWarning, {mbOK});
    return;
  }

  // Reads the shipped weight, the romaneio list and the limits again, since time has passed since
  // the window was opened.
  AbrePesoRomaneios();
  Owned<TF_PesagemJustificativaDivergenciaCarregamento> justificativa(
      make<TF_PesagemJustificativaDivergenciaCarregamento>(
          this, "F_PesagemJustificativaDivergenciaCarregamento"));
  // A reference into the form itself, so the assignments below fill its own data. All of them must
  // come before ShowModal, because the form's FormShow copies the values to its labels once.
  TDadosJustificativa& d = justificativa->dadosJustificativa;
  // Chooses the mail account for the notice and, further down, the company limits used as a
  // fallback.
  d.codigoEmpresa = Q_Pesagem->FieldByName("CODIGO_EMPRESA")->AsFloat();
  d.tipo = 'P';
  d.idPesagem = Q_Pesagem->FieldByName("ID_PESAGEM")->AsFloat();
  d.pesagem1 = Q_Pesagem->FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat();
  d.pesagem2 = Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
  d.diferenca = Diferenca;
  // The list of numbers is cut at 200 characters by the query, so a weighing with many romaneios
  // may show only the first ones.
  d.romaneio = Q_PesoRomaneios->FieldByName("ROMANEIO")->AsString();
  // Fleet limits win whenever there is a row, because the query returns only complete pairs.
  // Otherwise the company's are taken, where a null reads as 0. With neither row, both stay at the
  // 0 the structure starts with.
  if (!Q_PesoTipoFrota->IsEmpty()) {
    d.limiteMaior = Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat();
    d.limiteMenor = Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat();
  } else {
    auto limites = AbreQuery(kLimitesEmpresa, {{"CODIGO_EMPRESA", d.codigoEmpresa}});
    if (!limites->IsEmpty()) {
      d.limiteMaior = limites->FieldByName("MAXIMO")->AsFloat();
      d.limiteMenor = limites->FieldByName("MINIMO")->AsFloat();
    }
  }
  d.usuario = usuario;
  d.strMensagem = "\"Diferença de peso maior que o limite permitido\"";
  // The justification form gives mrOk only after the release was stored, and passing it on closes
  // this window with the same answer. If the user gives up there, this window stays open and
  // nothing has been released.
  if (justificativa->ShowModal() == mrOk) SetModalResult(mrOk);
}

}  // namespace vorta
