#include "layouts/certificados/ModeloClientes.h"

#include "frame/RotinasDatas.h"
#include "frame/RotinasTexto.h"
#include "layouts/certificados/ModeloNestavo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

// What both families share: the product lines, the page's sums written
// into the form after each, and the page break.
class Produtos {
 public:
  Produtos(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, int primeiraLinha, int itens,
           ColunasItem colunas, TBlocoCliente bloco, size_t maximoConsignatario = 0)
      : f_(f),
        rd_(*f.RDprint1),
        primeira_(primeiraLinha),
        itens_(itens),
        colunas_(colunas),
        bloco_(std::move(bloco)) {
    linha_ = ultimo_ = primeira_;
    f_.Q_Relatorio->First();
    consignatario_ = f_.Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
    if (maximoConsignatario)
      consignatario_ = Utf16ToUtf8(Utf8ToUtf16(consignatario_).substr(0, maximoConsignatario));
    destino_ = f_.Q_Relatorio->FieldByName("DESTINO")->AsString();
  }

  bool Cheia() const { return linha_ - primeira_ == itens_; }
  bool Vazia() const { return linha_ == primeira_; }
  int& Linha() { return linha_; }

  // The block, "CONTINUA..." and the next page. The mark goes on the last
  // product's line when nothing there is under it; where that product's
  // quantity or volume reaches its column, or the page closes on asterisk
  // or observation lines with no product line at its foot, it takes the
  // first line below the product area that the lower block leaves blank.
  void Quebra(int colunaContinua, bool aposProduto = false) {
    bloco_(f_, peso_, quantidade_);
    linha_ = primeira_;
    if (colunaContinua)
      rd_.ImpF(LinhaContinua(colunaContinua, aposProduto), colunaContinua, "CONTINUA...",
               {comp17});
    rd_.Novapagina();
    peso_ = quantidade_ = 0;
  }

  int LinhaContinua(int coluna, bool aposProduto) const {
    if (aposProduto && rd_.TrechoEmBranco(ultimo_, coluna, "CONTINUA...", {comp17}))
      return ultimo_;
    for (int l = primeira_ + itens_; l <= rd_.TamanhoQteLinhas; ++l)
      if (rd_.LinhaEmBranco(l)) return l;
    return ultimo_;
  }

  void Imprime(int colunaContinua) {
    TQuery& q = *f_.Q_Relatorio;
    while (!q.Eof()) {
      if (Cheia()) Quebra(colunaContinua, true);
      double peso = q.FieldByName("PESO")->AsFloat();
      double quantidade = q.FieldByName("QUANTIDADE")->AsFloat();
      rd_.ImpF(linha_, colunas_.descricao, q.FieldByName("DESCRICAO")->AsString(), {comp17});
      rd_.ImpF(linha_, colunas_.peso, AlinhaDireita(FormatFloat(",0.000", peso), 15), {comp17});
      rd_.ImpF(linha_, colunas_.quantidade, AlinhaDireita(FormatFloat(",0.00", quantidade), 10),
               {comp17});
      rd_.ImpF(linha_, colunas_.natureza, q.FieldByName("NATUREZA_VOLUME")->AsString(), {comp17});
      quantidade_ += quantidade;
      peso_ += peso;
      q.Next();
      ultimo_ = linha_++;
      f_.Consignatario_Ini = consignatario_;
      f_.Destino_Ini = destino_;
      f_.Total_Quantidade = quantidade_;
      f_.Total_Peso = peso_;
      f_.VerificaDiversos();
    }
  }

  void Bloco() { bloco_(f_, peso_, quantidade_); }
  void ZeraSomas() { peso_ = quantidade_ = 0; }

 private:
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f_;
  TRDprint& rd_;
  int primeira_, itens_;
  ColunasItem colunas_;
  TBlocoCliente bloco_;
  int linha_ = 0, ultimo_ = 0;
  double peso_ = 0, quantidade_ = 0;
  std::string consignatario_, destino_;
};

}  // namespace

void ImprimeBlocoCliente(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const BlocoCliente& b,
                         double peso, double quantidade) {
  TRDprint& rd = *f.RDprint1;
  auto campo = [&f](const char* nome) { return f.Q_Relatorio->FieldByName(nome)->AsString(); };
  auto imp = [&rd](Lugar l, const std::string& t, TFontes fontes = {comp17}) {
    if (l.linha) rd.ImpF(l.linha, l.coluna, t, fontes);
  };
  bool dadosEmpresa = f.ImprimeDadosEmpresa();
  std::string meio = f.edMeioTransporte->Text(), placa = f.edPlaca->Text();
  bool temMeio = !Trim(meio).empty(), temPlaca = !Trim(placa).empty();
  std::string transporte;
  if (!dadosEmpresa) {
    if (temMeio) transporte = meio;
    if (temPlaca) transporte = (transporte.empty() ? "RODOVIARIO" : transporte) + " - " + placa;
  } else {
    transporte = "RODOVIARIO";
    if (temMeio) transporte += " - " + meio;
    if (temPlaca) transporte += " - " + placa;
  }
  std::string marca = campo("MARCA");
  if (Trim(marca).empty()) {
    if (b.semMarca == BlocoCliente::SifDaPlanta) marca = "SIF " + campo("SIF");
    if (b.semMarca == BlocoCliente::MarcaGuardada) marca = TextoLayout(b.layout, "MARCA_INSPECAO");
  }
  if (!b.totaisDaPagina) {
    peso = f.Total_Peso;
    quantidade = f.Total_Quantidade;
  }
  imp(b.notas, campo("NOTAS"));
  imp(b.serie, f.edSerie->Text());
  imp(b.peso, AlinhaDireita(FormatFloat(",0.000", peso), 15));
  imp(b.quantidade,
      AlinhaDireita(FormatFloat(b.formatoQuantidade, quantidade), b.larguraQuantidade));
  imp(b.graus, f.edGrau1->Text() + " " + f.edGrau2->Text());
  imp(b.pontoEmbarque, campo("PONTO_EMBARQUE"));
  imp(b.marca, marca);
  imp(b.inspecao, dadosEmpresa ? campo("MARCA") + " - S.I.F " + campo("SIF")
                               : campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + f.EdtSif->Text());
  imp(b.transporte, transporte);
  TDateTime hora = f.HoraLacre();
  if (hora.Value != 0) imp(b.hora, TimeToStr(hora));
  imp(b.lacre, f.edNumeroLacre->Text());
  imp(b.remetente, campo("REMETENTE"));
  imp(b.consignatario, f.Consignatario_Ini);
  imp(b.embarcador, campo("EMBARCADOR"));
  imp(b.destino, campo("DESTINO"));
  imp(b.vias, FormatFloat("00", f.edVias->Value()));
  // The town ends where its field of the form ends: padded to the field's
  // width in characters of the wider normal pitch, it would run on under the
  // date of issue beside it.
  if (b.cidade.linha)
    rd.ImpD(b.cidade.linha, b.cidade.coluna + b.larguraCidade - (b.virgulaNaLargura ? 1 : 0),
            campo("CIDADE") + ",", b.cidadeNormal ? TFontes{normal} : TFontes{comp17});
  uint16_t a, m, d;
  DecodeDate(Date(), a, m, d);
  imp(b.dia, FormatDateTime("dd", Date().Value), {normal});
  imp(b.mes, NomeMes(m), {normal});
  imp(b.ano, FormatDateTime("yy", Date().Value), {normal});
}

void ImprimeFormularioTresLinhas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                                 const LayoutTresLinhas& Layout) {
  TRDprint& rd = *Form.RDprint1;
  Produtos p(Form, Layout.primeiraLinha, Layout.itens, Layout.colunas, Layout.bloco);
  p.Imprime(Layout.continuaItens);
  std::string memo = Form.Memo1->Text();
  if (!memo.empty() || !p.Cheia()) {
    if (p.Cheia()) p.Quebra(Layout.continuaFechamento);
    if (!p.Vazia())
      rd.ImpF(p.Linha()++, Layout.colunaAsteriscos,
              std::string(static_cast<size_t>(Layout.asteriscos), '*'), {normal});
  }
  // Up to three pieces cut from the memo as typed; a single character is
  // not worth a line.
  std::u16string texto = Utf8ToUtf16(memo);
  size_t n = Utf8ToUtf16(Trim(memo)).size();
  size_t w = static_cast<size_t>(Layout.larguraObservacao);
  for (size_t i = 0; i < 3; ++i) {
    if (i == 0 ? n <= 1 : n <= i * w) break;
    if (p.Cheia()) p.Quebra(i == 0 ? Layout.continuaObservacao1 : Layout.continuaObservacao2);
    std::string pedaco = i * w < texto.size() ? Utf16ToUtf8(texto.substr(i * w, w)) : "";
    rd.ImpF(p.Linha()++, Layout.colunaObservacao,
            TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(Trim(pedaco)), {comp17});
  }
  p.Bloco();
}

void ImprimeFormularioObservacaoCorrida(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                                        const LayoutObservacaoCorrida& Layout) {
  TRDprint& rd = *Form.RDprint1;
  Produtos p(Form, Layout.primeiraLinha, Layout.itens, Layout.colunas, Layout.bloco,
             Layout.maximoConsignatario);
  p.Imprime(Layout.colunaContinua);
  if (Layout.guia && !Form.Memo1->Text().empty() && p.Cheia()) p.Quebra(Layout.colunaContinua);
  std::string texto = Trim(TextoEmUmaLinha(Trim(Form.Memo1->Text())));
  std::u16string obs = texto.empty() ? u"" : u"OBS: " + Utf8ToUtf16(texto);
  const size_t w = static_cast<size_t>(Layout.larguraObservacao);
  while (!obs.empty()) {
    if (p.Cheia()) {
      p.Bloco();
      if (Layout.linhaContinuaObservacao)
        rd.ImpF(Layout.linhaContinuaObservacao, Layout.colunaContinua, "CONTINUA...", {comp17});
      rd.Novapagina();
      p.ZeraSomas();
      p.Linha() = Layout.primeiraLinha;
    }
    std::u16string pedaco = obs.substr(0, w);
    obs.erase(0, pedaco.size());
    pedaco.resize(w, u'*');
    rd.ImpF(p.Linha()++, Layout.colunaObservacao, Utf16ToUtf8(pedaco), {comp17});
  }
  while (!p.Cheia()) rd.ImpF(p.Linha()++, Layout.colunaObservacao, std::string(w, '*'), {comp17});
  p.Bloco();
}

int PassoPagina(const TRDprint& rd) {
  switch (rd.FonteTamanhoPadrao) {
    case S05cpp:
      return 5;
    case S10cpp:
      return 10;
    case S12cpp:
      return 12;
    case S15cpp:
      return 15;
    case S17cpp:
      return 17;
    case S20cpp:
      return 20;
  }
  return 17;
}

}  // namespace vorta
