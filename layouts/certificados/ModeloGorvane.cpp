#include "layouts/certificados/ModeloGorvane.h"

#include <cmath>

#include "frame/RotinasDatas.h"
#include "frame/RotinasTexto.h"
#include "layouts/certificados/ModeloClientes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/Interaction.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

namespace {

constexpr int kMaximoLinhasObservacao = 8;

class Formulario {
 public:
  Formulario(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const LayoutGorvane& layout)
      : f_(f), rd_(*f.RDprint1), layout_(layout) {}

  void Imprime() {
    if (layout_.linhasPagina) {
      rd_.TamanhoQteLinhas = layout_.linhasPagina;
      rd_.TamanhoQteLPP = Oito;
    }
    plano_ = Comestivel() ? &layout_.comestivel : &layout_.naoComestivel;
    const int W = layout_.larguraObservacao;
    const int r = plano_->primeiraLinha, fim = r + plano_->linhas;
    TQuery& q = *f_.Q_Relatorio;
    q.First();
    consignatario_ = q.FieldByName("CONSIGNATARIO")->AsString();
    embarcador_ = q.FieldByName("EMBARCADOR")->AsString();
    int cursor = r, c = 0;
    observacao_ = Observacao();
    const int L = static_cast<int>(observacao_.size());
    int k = 0, t = fim - 1;
    if (L > W * kMaximoLinhasObservacao) {
      t = r;  // too long to keep room for: it follows the products
    } else if (L > 0) {
      k = (L + W - 1) / W;
      t = fim - 1 - k;
    }
    while (!q.Eof()) {
      ++c;
      if (cursor == fim) {
        NovaPagina();
        cursor = r;
      }
      ItemLinha(cursor);
      q.Next();
      ++cursor;
      f_.VerificaDiversos();
      if (k >= 1 && c == plano_->linhas - k && !observacao_.empty())
        while (cursor < fim) ObservacaoLinha(cursor++);
    }
    // Products past the first page's reserved lines: the observation goes
    // on the last page too.
    if (c != plano_->linhas - k) observacao_ = Observacao();
    while (!observacao_.empty() || cursor < fim) {
      if (cursor == fim) {
        NovaPagina();
        cursor = r;
        if (k >= 1) t = fim - 1 - k;
      }
      if (cursor < fim && cursor <= t) {
        rd_.ImpF(cursor++, Coluna(plano_->colunaFiller), ReplicaCaracter(u'x', W), {comp17});
      }
      if (cursor > t && cursor < fim) ObservacaoLinha(cursor++);
    }
    Rodape();
  }

 private:
  bool Comestivel() { return f_.ComestivelDaNota(layout_.marcaConsulta) == 1; }

  std::u16string Observacao() const { return Utf8ToUtf16(Trim(f_.Memo1->Text())); }

  void ObservacaoLinha(int linha) {
    std::u16string pedaco = observacao_.substr(0, static_cast<size_t>(layout_.larguraObservacao));
    observacao_.erase(0, pedaco.size());
    if (pedaco.empty()) return;
    rd_.ImpF(linha, Coluna(plano_->colunaObservacao),
             TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(Trim(Utf16ToUtf8(pedaco))),
             {comp17});
  }

  int Coluna(int coluna) const { return coluna ? coluna : plano_->colunaDescricao; }

  void ItemLinha(int linha) {
    TQuery& q = *f_.Q_Relatorio;
    if (plano_->colunaCodigoSif)
      rd_.ImpF(linha, plano_->colunaCodigoSif, q.FieldByName("CODIGO_PRODUTO_SIF")->AsString(),
               {comp17});
    double peso = q.FieldByName("PESO")->AsFloat();
    double quantidade = q.FieldByName("QUANTIDADE")->AsFloat();
    rd_.ImpF(linha, plano_->colunaDescricao, q.FieldByName("DESCRICAO")->AsString(), {comp17});
    // The weight's figure alone, ending where its field of 15 ends: the
    // field's leading blanks would wipe out the end of a long description.
    const int fimPeso =
        static_cast<int>(std::lround(plano_->colunaPeso - 1 + 15.0 * PassoPagina(rd_) / 17));
    rd_.ImpD(linha, fimPeso, FormatFloat(",0.000", peso), {comp17});
    rd_.ImpF(linha, plano_->colunaQuantidade, AlinhaDireita(FormatFloat(",0.00", quantidade), 10),
             {comp17});
    rd_.ImpF(linha, plano_->colunaNatureza, q.FieldByName("NATUREZA_VOLUME")->AsString(), {comp17});
    peso_ += peso;
    quantidade_ += quantidade;
  }

  void NovaPagina() {
    Rodape();
    rd_.Novapagina();
    peso_ = quantidade_ = 0;
  }

  void Texto(Posicao p, const std::string& texto) { rd_.ImpF(p.linha, p.coluna, texto, {comp17}); }

  void Rodape() {
    TQuery& q = *f_.Q_Relatorio;
    const RodapeGorvane& p = plano_->rodape;
    auto campo = [&q](const char* nome) { return q.FieldByName(nome)->AsString(); };
    Texto(p.notas, campo("NOTAS"));
    std::string serie = f_.edSerie->Text();
    Texto(p.serie, layout_.serieUmComoTres && serie == "1" ? "3" : serie);
    Texto(p.peso, AlinhaDireita(FormatFloat(",0.000", peso_), 15));
    Texto(p.quantidade, AlinhaDireita(FormatFloat(",0.00", quantidade_), 10));
    if (f_.edGrau1->Text() != "0") Texto(p.graus, f_.edGrau1->Text() + " " + f_.edGrau2->Text());
    Texto(p.pontoEmbarque, campo("PONTO_EMBARQUE"));
    Texto(p.remetente, campo("REMETENTE"));
    Texto(p.firma, layout_.firmaPelaMarca ? campo("MARCA") : NomeFirma());
    Texto(p.consignatario, consignatario_);
    std::string sif = Trim(f_.EdtSif->Text());
    Texto(p.sif,
          "SIF - " + (sif.empty() || layout_.sifDaEmpresa ? campo("SIF") : f_.EdtSif->Text()));
    Texto(p.embarcador, embarcador_);
    Texto(p.transporte, f_.edMeioTransporte->Text().empty() ? "ROD: " + f_.edPlaca->Text()
                                                            : f_.edMeioTransporte->Text());
    Texto(p.destino, campo("DESTINO"));
    TDateTime hora = f_.HoraLacre();
    if (hora.Value != 0)
      Texto(p.horaLacre, TimeToStr(hora));
    else if (layout_.semHoraLacre)
      Texto(p.horaLacre, layout_.semHoraLacre);
    Texto(p.lacre, f_.edNumeroLacre->Text());
    Texto(p.vias, FormatFloat("00", f_.edVias->Value()));
    Texto(p.localData, AlinhaDireita(campo("PONTO_EMBARQUE"), 30));
    TDateTime hoje = Date();
    uint16_t ano, mes, dia;
    DecodeDate(hoje, ano, mes, dia);
    Texto(p.dia, FormatDateTime("dd", hoje.Value));
    Texto(p.mes, NomeMes(mes));
    Texto(p.ano, FormatDateTime(layout_.formatoAno, hoje.Value));
  }

  // The firm's short name its form carries: the note company's trade name.
  std::string NomeFirma() {
    if (nomeFirma_.empty()) nomeFirma_ = AnsiUpperCase(f_.NomeFantasiaEmpresa());
    return nomeFirma_;
  }

  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f_;
  TRDprint& rd_;
  const LayoutGorvane& layout_;
  const PlanoGorvane* plano_ = nullptr;
  std::string consignatario_, embarcador_, nomeFirma_;
  std::u16string observacao_;
  double peso_ = 0, quantidade_ = 0;
};

}  // namespace

void ImprimeFormularioGorvane(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                              const LayoutGorvane& Layout) {
  Formulario(Form, Layout).Imprime();
}

}  // namespace vorta
