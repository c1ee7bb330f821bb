/*
 * Supplies the form-specific parts of a note whose paging and item loop run in
 * FormularioAmastelAvulsa. The entry point calls the inherited Imprime on a temporary object, and
 * the overrides here write the heading, the item columns, the asterisks and the closing. They read
 * the note through the base's n_ and S, while the tax figures come from a query of their own,
 * opened in the closing.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Galdrin.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "layouts/CamposLinha.h"
#include "layouts/avulsas/FormularioAmastelAvulsa.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// A note without tax type 11 gives no row here, which Fechamento turns into zeros.
const char* const kSqlImpostoGaldrin = R"sql(
SELECT ts.base_calculo,
      ts.imposto_debitado
 FROM vorta_fis.tributacao_saida ts
WHERE ts.sequencial_nota_saida = :sequencial_nota_saida
  AND ts.codigo_tipo_imposto = 11
)sql";

const char* const kValorGaldrin = "###,###,##0.00";

class Galdrin : public FormularioAmastelAvulsa {
 public:
  // The settings are positional: a value added or dropped here shifts the meaning of those after
  // it.
  explicit Galdrin(TRDprint& rd)
      : FormularioAmastelAvulsa(rd, {"", true, 1, 19, 19, 28, 40, 14, 5, true, true}) {}

 private:
  // Every form of the note, a continued one too.
  void Cabecalho(bool) override {
    const int r = f_.recuo;
    ImpCamposLinha(rd_,
                   {{{9 - r, 2}, Fatia(Limpo(S("DESCRICAO_NATUREZA_OPERACAO")), 0, 25)},
                    {{9 - r, 30}, S("CODIGO_NATUREZA_OPERACAO")},
                    {{12 - r, 2}, Limpo(S("NOME_CLIENTE"))},
                    {{12 - r, 62}, DocumentoClienteNotaAvulsa(S("CGC_CLIENTE"), S("TIPO_PESSOA"))},
                    {{12 - r, 85}, S("DATA_EMISSAO")},
                    {{14 - r, 2}, Limpo(S("ENDERECO_CLIENTE"))},
                    {{14 - r, 53}, Limpo(S("BAIRRO_CLIENTE"))},
                    {{14 - r, 71}, S("CEP_CLIENTE")},
                    {{14 - r, 85}, S("DATA_SAIDA")},
                    {{16 - r, 2}, Limpo(S("CIDADE_CLIENTE"))},
                    {{16 - r, 39}, S("FONE_CLIENTE")},
                    {{16 - r, 58}, S("UF_CLIENTE")},
                    {{16 - r, 63}, InscricaoEstadual()},
                    {{16 - r, 86}, TimeToStr(Now())}});
  }

  void ColunasItem(TQuery& i) override {
    auto Num = [&i](const char* campo) { return i.FieldByName(campo)->AsFloat(); };
    // Right alignment makes the figures end on columns 63, 76 and 90 while they fit their widths:
    // 57 + 7 - 1 = 63 for the quantity.
    Imp(linha_, 57, AlinhaDireita(FormatFloat("00#.###", Num("QUANTIDADE")), 7));
    Imp(linha_, 69, AlinhaDireita(FormatFloat("###,##0.0000", Num("VALOR_UNITARIO")), 8));
    Imp(linha_, 81, AlinhaDireita(FormatFloat(kValorGaldrin, Num("VALOR_TOTAL")), 10));
  }

  void AnulaForma() override {
    Asteriscos({{44, 2, 10},
                {44, 19, 10},
                {44, 72, 19},
                {47, 2, 40},
                {47, 56, 1},
                {47, 59, 10},
                {47, 76, 12},
                {49, 2, 40},
                {49, 50, 21},
                {49, 73, 2},
                {49, 76, 13},
                {51, 2, 7},
                {51, 12, 7},
                {51, 70, 10},
                {51, 85, 10}});
  }

  void Fechamento() override {
    Fatias(39, 5, Limpo(TextoEmUmaLinha(S("OBSERVACOES_CORPO"))), 90, 4);
    Owned<TQuery> imposto = AbreQuery(
        kSqlImpostoGaldrin,
        {{"sequencial_nota_saida", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
    // The empty result is tested before a field is read, so both tax boxes print a zero amount.
    auto Imposto = [&imposto](const char* campo) {
      return imposto->IsEmpty() ? 0.0 : imposto->FieldByName(campo)->AsFloat();
    };
    Imp(44, 6, FormatFloat(kValorGaldrin, Imposto("BASE_CALCULO")));
    Imp(44, 21, FormatFloat(kValorGaldrin, Imposto("IMPOSTO_DEBITADO")));
    Campos({{44, 75, "VALOR_TOTAL", 'V'},
            {47, 2, "RAZAO_SOCIAL_TRANSPORTADORA", 'L'},
            {47, 56, "TIPO_FRETE", 'T'},
            {47, 59, "PLACA_VEICULO", 'T'},
            {47, 77, "CGC_TRANSPORTADORA", 'T'},
            {49, 2, "ENDERECO_TRANSPORTADORA", 'L'},
            {49, 50, "CIDADE_TRANSPORTADORA", 'L'},
            {49, 73, "UF_TRANSPORTADORA", 'T'},
            {49, 77, "INSCRICAO_ESTADUAL_TRANSP", 'T'},
            {51, 6, "QUANTIDADE_VOLUMES", 'T'},
            {51, 15, "ESPECIE_VOLUMES", 'T'},
            {51, 71, "PESO_BRUTO", 'P'},
            {51, 86, "PESO_LIQUIDO", 'P'}});
    Adicionais();
  }

  // The additional observations' box stays empty when a product of the
  // note is kept by lot and expiry date.
  void Adicionais() {
    const std::string adicionais = Limpo(TextoEmUmaLinha(S("OBSERVACOES_ADICIONAIS")));
    if (loteValidade_ || adicionais.empty()) return;
    // Up to 41 characters go on one line in the form's own pitch; from 42 on the text is
    // condensed, in slices of 42.
    if (TamanhoTexto(adicionais) > 41)
      Fatias(53, 2, adicionais, 42, 4, {comp12});
    else
      Imp(53, 2, adicionais);
  }
};

}  // namespace

void Impressao_Nota_Avulsa_Galdrin(TComponent*, TRDprint* RD) { Galdrin(*RD).Imprime(); }

}  // namespace vorta
